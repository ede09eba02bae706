# SPDX-License-Identifier: GPL-3.0-or-later
# Fish completion for quillmark-cli: its commands and options, the fields set takes (by label and
# by name, and the skills) and the officers' numbers. Installed as
# /usr/share/fish/vendor_completions.d/quillmark-cli.fish.

# What the word being completed is, for the words before it: command, file, stream (a file or
# "-"), officer, field or none.
function __quillmark_cli_slot
    set -l command
    set -l operand 0
    set -l skip 0
    for word in (commandline -opc)[2..-1]
        if test $skip = 1
            set skip 0
            continue
        end
        switch $word
            case --text --format --generation --game --crop
                set skip 1
            case '-*'
            case '*'
                if test -z "$command"
                    set command $word
                else
                    set operand (math $operand + 1)
                end
        end
    end
    if test -z "$command"
        echo command
        return
    end
    switch $command:$operand
        case face:0
            echo facecommand
        case faces:0
            echo facescommand
        case face:2 faces:1
            echo file
        case 'face:*' 'faces:*'
            echo none
        case '*:0' diff:1 merge:1
            echo file
        case export:1 import:1
            echo stream
        case set:1 'show:*' 'export:*' copy:1 copy:2 swap:1 swap:2 'merge:*'
            echo officer
        case 'set:*'
            echo field
        case '*'
            echo none
    end
end

complete -c quillmark-cli -f
complete -c quillmark-cli -s f -l force -d 'go on where the window would ask'
complete -c quillmark-cli -l text -x -a 'original simplified' -d 'how the texts are read and shown'
complete -c quillmark-cli -l format -x -a 'csv json tsv' -d 'the format of the exchange file or of show'
complete -c quillmark-cli -l bak -d 'diff: against the .bak'
complete -c quillmark-cli -l generation -x -d 'diff: against a generation of the history'
complete -c quillmark-cli -l game -x -a '(__fish_complete_directories)' -d 'face, faces: the game\'s installation directory'
complete -c quillmark-cli -l crop -x -d 'face import: the part of the picture, X,Y,W,H'
complete -c quillmark-cli -s h -l help -d 'show the help'
complete -c quillmark-cli -s v -l version -d 'show the version'

complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = command' -a 'show export import set check copy swap merge history diff face faces'
complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = facecommand' -a 'export import restore'
complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = facescommand' -a 'export'
complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = file' -F
complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = stream' -F -a -
complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = officer' -a '(seq 650 759)'
# What set takes before "=", as in the bash completion; tests/cli checks them against the program.
complete -c quillmark-cli -n 'test (__quillmark_cli_slot) = field' -a '头像= 父亲= 母亲= 配偶= 诞生年= 登场年= 死亡年= 名声= 统率= 武力= 智力= 政治= 魅力= 性别= 性格= 饮酒= 关心= 物欲= 技能= 相性= 信念= 类型= 姓= 名= 字= 读音= 列传= Face= Father= Mother= Another= BornYear= EnterYear= DeadYear= Shengwang= Tongshuai= Wuli= Zhili= Zhengzhi= Meili= Gender= Character= Drink= Care= Desire= Skills= Xiangxing= Belief= Type= Xing= Ming= Zi= Yin= Story= 农业= 商业= 技术= 修改= 治安= 征兵= 训练= 突击= 火矢= 一齐= 镇静= 鼓舞= 奇袭= 隐密= 同讨= 足止= 引诱= 混乱= 天文= 地理= 石阵= 回复= 气合= 气炎= 受返= 弹返= 三段= 螺旋= 威压= 抗弁= 反论= 扬足= 论破= 挑拨= 面骂= 军师= 名士= 提督= 间谍= 酒豪= 医者= 仙人='
