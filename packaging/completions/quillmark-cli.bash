# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for quillmark-cli: its commands and options, the fields set takes (by label and
# by name, and the skills) and the officers' numbers. Installed as
# /usr/share/bash-completion/completions/quillmark-cli; works without the bash-completion package.

# What set takes before "=": every field a command may set (the record's labels and names), then
# the skills. tests/cli checks them against the program's own table.
_quillmark_cli_fields='头像 父亲 母亲 配偶 诞生年 登场年 死亡年 名声 统率 武力 智力 政治 魅力 性别 性格 饮酒 关心 物欲 技能 相性 信念 类型 姓 名 字 读音 列传 Face Father Mother Another BornYear EnterYear DeadYear Shengwang Tongshuai Wuli Zhili Zhengzhi Meili Gender Character Drink Care Desire Skills Xiangxing Belief Type Xing Ming Zi Yin Story'
_quillmark_cli_skills='农业 商业 技术 修改 治安 征兵 训练 突击 火矢 一齐 镇静 鼓舞 奇袭 隐密 同讨 足止 引诱 混乱 天文 地理 石阵 回复 气合 气炎 受返 弹返 三段 螺旋 威压 抗弁 反论 扬足 论破 挑拨 面骂 军师 名士 提督 间谍 酒豪 医者 仙人'

# What the word being completed is, for the words before it: command, file, stream (a file or
# "-"), officer, field or none. Quotes are not undone; none of these words needs them.
_quillmark_cli_slot()
{
    local command= operand=0 skip= word
    for word in "$@"; do
        if [[ -n $skip ]]; then
            skip=
            continue
        fi
        case $word in
            --text | --format | --generation | --game | --crop) skip=1 ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=$word; else ((operand++)); fi ;;
        esac
    done
    if [[ -z $command ]]; then
        echo command
        return
    fi
    case $command:$operand in
        face:0) echo facecommand ;;
        faces:0) echo facescommand ;;
        face:2 | faces:1) echo file ;;
        face:* | faces:*) echo none ;;
        *:0) echo file ;;
        export:1 | import:1) echo stream ;;
        diff:1 | merge:1) echo file ;;
        set:1 | show:* | export:* | copy:[12] | swap:[12] | merge:*) echo officer ;;
        set:*) echo field ;;
        *) echo none ;;
    esac
}

_quillmark_cli()
{
    # Split by the line itself, not COMP_WORDS: its breaks at "=" would cut "Wuli=99" in three.
    local line=${COMP_LINE:0:COMP_POINT}
    local -a words
    read -ra words <<<"$line"
    [[ $line == *[[:space:]] ]] && words+=("")
    local cur=${words[-1]} prev=${words[-2]:-}
    COMPREPLY=()
    case $prev in
        --text) COMPREPLY=($(compgen -W 'original simplified' -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W 'csv json tsv' -- "$cur")); return ;;
        --generation | --crop) compopt +o default +o bashdefault; return ;;
        --game) compopt -o filenames; COMPREPLY=($(compgen -d -- "$cur")); return ;;
    esac
    if [[ $cur == -?* ]]; then
        COMPREPLY=($(compgen -W '--force --text --format --bak --generation --game --crop --help --version' -- "$cur"))
        return
    fi
    case $(_quillmark_cli_slot "${words[@]:1:${#words[@]}-2}") in
        command) COMPREPLY=($(compgen -W 'show export import set check copy swap merge history diff face faces' -- "$cur")) ;;
        facecommand) compopt +o default +o bashdefault; COMPREPLY=($(compgen -W 'export import restore' -- "$cur")) ;;
        facescommand) compopt +o default +o bashdefault; COMPREPLY=($(compgen -W 'export' -- "$cur")) ;;
        file) ;; # the default completion gives file names
        stream)
            compopt -o filenames
            COMPREPLY=($(compgen -f -W '-' -- "$cur"))
            ;;
        officer)
            compopt +o default +o bashdefault
            COMPREPLY=($(compgen -W "$(echo {650..759})" -- "$cur"))
            ;;
        field)
            compopt +o default +o bashdefault
            if [[ $cur != *=* ]]; then
                compopt -o nospace
                local name
                for name in $_quillmark_cli_fields $_quillmark_cli_skills; do
                    [[ $name == "$cur"* ]] && COMPREPLY+=("$name=")
                done
            fi
            ;;
        *) compopt +o default +o bashdefault ;;
    esac
}

complete -o bashdefault -o default -F _quillmark_cli quillmark-cli
