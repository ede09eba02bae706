<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BatchEditDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>批量修改</source>
        <translation>Edit several officers</translation>
    </message>
    <message>
        <source>修改选中的 %1 名武将：%2
勾选要改的项目并填入新值；数值前加“+”或“-”表示增减（例如 +5）。</source>
        <translation>Change the %1 selected officers: %2
Tick the fields to change and give their new values; a “+” or “-” before a number raises or lowers it (for example +5).</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>如 80、+5、-10</source>
        <translation>e.g. 80, +5, -10</translation>
    </message>
    <message>
        <source>编号、姓名或“无”</source>
        <translation>number, name or “None”</translation>
    </message>
    <message>
        <source>技能（勾选：给予；取消勾选：去掉；半选：不变）</source>
        <translation>Skills (ticked: give; cleared: take away; half-ticked: leave as is)</translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation>Officer / field</translation>
    </message>
    <message>
        <source>原来</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>修改后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>还没有要修改的项目。</source>
        <translation>Nothing to change yet.</translation>
    </message>
    <message>
        <source>这些修改不会改变任何武将。</source>
        <translation>These changes would change no officer.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>文件 [武将…]</source>
        <translation>FILE [OFFICER…]</translation>
    </message>
    <message>
        <source>文件 交换文件|- [武将…]</source>
        <translation>FILE EXCHANGE-FILE|- [OFFICER…]</translation>
    </message>
    <message>
        <source>文件 交换文件|-</source>
        <translation>FILE EXCHANGE-FILE|-</translation>
    </message>
    <message>
        <source>文件 武将 项=值…</source>
        <translation>FILE OFFICERS FIELD=VALUE…</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>文件 来源武将 目标武将</source>
        <translation>FILE FROM-OFFICER TO-OFFICER</translation>
    </message>
    <message>
        <source>文件 武将 武将</source>
        <translation>FILE OFFICER OFFICER</translation>
    </message>
    <message>
        <source>文件 另一个文件 武将[=目标]…</source>
        <translation>FILE OTHER-FILE OFFICER[=TARGET]…</translation>
    </message>
    <message>
        <source>文件 [另一个文件 | --bak | --generation N]</source>
        <translation>FILE [OTHER-FILE | --bak | --generation N]</translation>
    </message>
    <message>
        <source>--generation 后面应是历史版本的序号（1 是最新的一个）。</source>
        <translation>--generation must be followed by the number of a generation of the history (1 is the newest).</translation>
    </message>
    <message>
        <source>--text 后面应是 original（原文，游戏字形）或 simplified（简体中文，转换）。</source>
        <translation>--text must be followed by original (the file&apos;s own characters) or simplified (Simplified Chinese, converted).</translation>
    </message>
    <message>
        <source>--format 后面应是 %1 或 tsv（只用于 show）。</source>
        <translation>--format must be followed by %1 or tsv (show only).</translation>
    </message>
    <message>
        <source>不认识的选项“%1”。</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>命令 %1 的参数应为：%2</source>
        <translation>The arguments of the command %1 are: %2</translation>
    </message>
    <message>
        <source>--bak 和 --generation 只用于 diff。</source>
        <translation>--bak and --generation are for diff only.</translation>
    </message>
    <message>
        <source>--format 只用于 show、export 和 import。</source>
        <translation>--format is for show, export and import only.</translation>
    </message>
    <message>
        <source>export 和 import 的 --format 应是 %1。</source>
        <translation>The --format of export and import must be %1.</translation>
    </message>
    <message>
        <source>diff 要和一样东西比较：另一个文件、--bak 或 --generation N，只能选一个。</source>
        <translation>diff compares with one thing: another file, --bak or --generation N; choose one.</translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation>%1: %2
See %1 --help for usage.
</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>“%1”不是“项=值”的形式。</source>
        <translation>“%1” is not of the form FIELD=VALUE.</translation>
    </message>
    <message>
        <source>没有名为“%1”的项；项写标签（如 武力）、字段名（如 Wuli）或技能名（如 农业）。</source>
        <translation>There is no field named “%1”; a field is written as its label (such as 武力), its name (such as Wuli) or a skill (such as 农业).</translation>
    </message>
    <message>
        <source>“%1”由保存写入，不能直接修改。</source>
        <translation>“%1” is written by the save and cannot be set.</translation>
    </message>
    <message>
        <source>“%1”是文字，一次只能改一名武将。</source>
        <translation>“%1” is a text and can be set for only one officer at a time.</translation>
    </message>
    <message>
        <source>文件未保存，也未改动。再运行一次这条命令，就在文件现在的内容上修改；加上 --force 则用这里的修改覆盖其他程序的改动。</source>
        <translation>The file was neither saved nor changed. Run the command again to change the file as it is now; add --force to overwrite the other program&apos;s changes with these.</translation>
    </message>
    <message>
        <source>文件未保存，也未改动。确实要写入这个只读文件时，加上 --force 再运行一次（保存后它仍是只读的）。</source>
        <translation>The file was neither saved nor changed. To write to this read-only file anyway, run the command again with --force (the file stays read-only after the save).</translation>
    </message>
    <message>
        <source>命令行上无法回答这个问题，什么也没有改动。确实要这样做时，加上 --force 再运行一次。</source>
        <translation>This question cannot be answered on the command line; nothing was changed. To do it anyway, run the command again with --force.</translation>
    </message>
    <message>
        <source>不能导出到武将档“%1”本身：它会被表格覆盖。</source>
        <translation>Cannot export to the officer file “%1” itself: the table would overwrite it.</translation>
    </message>
    <message>
        <source>标准输入是终端，没有可导入的交换文件。请用管道或重定向把它传进来，例如 %1 import 文件 - &lt; 武将.csv。什么也没有改动。</source>
        <translation>Standard input is a terminal, so there is no exchange file to import. Pass it in through a pipe or a redirection, for example %1 import FILE - &lt; officers.csv. Nothing was changed.</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation>The import was not completed; no officers were changed:
</translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation>
…errors not shown: %1.</translation>
    </message>
    <message>
        <source>“%1”不是武将编号（%2 到 %3），也不是它们的范围或列表（如 650-659,700）。</source>
        <translation>“%1” is not an officer number (%2 to %3), nor a range or list of them (such as 650-659,700).</translation>
    </message>
    <message>
        <source>
什么也没有改动。</source>
        <translation>
Nothing was changed.</translation>
    </message>
    <message>
        <source>武将 %1 的各项与文件中的相同，文件未写入。</source>
        <translation>Every field of officer %1 is as in the file already; the file was not written.</translation>
    </message>
    <message>
        <source>已修改武将 %1。</source>
        <translation>Changed officer %1.</translation>
    </message>
    <message>
        <source>文件未写入。</source>
        <translation>The file was not written.</translation>
    </message>
    <message>
        <source>来源和目标是同一个位置 %1。</source>
        <translation>The source and the target are the same slot, %1.</translation>
    </message>
    <message>
        <source>已把武将 %1 复制到 %2。</source>
        <translation>Copied officer %1 to %2.</translation>
    </message>
    <message>
        <source>要交换的是两名不同的武将，这里两次都是 %1。</source>
        <translation>A swap takes two different officers; both are %1 here.</translation>
    </message>
    <message>
        <source>“%1”应为 武将 或 武将=目标，两者都是武将编号（%2 到 %3）。</source>
        <translation>“%1” must be OFFICER or OFFICER=TARGET, both officer numbers (%2 to %3).</translation>
    </message>
    <message>
        <source>同一名武将被列出了两次。</source>
        <translation>The same officer is named twice.</translation>
    </message>
    <message>
        <source>两名武将被指定到同一个目标。</source>
        <translation>Two officers are given the same target.</translation>
    </message>
    <message>
        <source>另一个文件就是“%1”本身；在同一个文件中复制武将请用 copy。</source>
        <translation>The other file is “%1” itself; to copy officers within one file, use copy.</translation>
    </message>
    <message>
        <source>已从“%1”带来 %2 名武将：%3。</source>
        <translation>Brought %2 officer(s) from “%1”: %3.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>目标位置上已有武将：%1。
什么也没有改动。确实要用带来的武将替换他们时，加上 --force 再运行一次。</source>
        <translation>These targets already hold officers: %1.
Nothing was changed. To replace them with the officers brought along, run the command again with --force.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between list items</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。
</source>
        <translation>“%1” has no generations yet: before every save, the file&apos;s previous content is kept as a generation.
</translation>
    </message>
    <message>
        <source>与文件现在相同</source>
        <translation>the same as the file now</translation>
    </message>
    <message>
        <source>%1 名武将不同：%2</source>
        <translation>%1 officer(s) differ: %2</translation>
    </message>
    <message>
        <source>没有第 %1 个历史版本：“%2”共有 %3 个。</source>
        <translation>There is no generation %1: “%2” has %3.</translation>
    </message>
    <message>
        <source>历史版本 %1（%2）</source>
        <translation>generation %1 (%2)</translation>
    </message>
    <message>
        <source>从 %1 到 %2：
</source>
        <translation>From %1 to %2:
</translation>
    </message>
    <message>
        <source>已保存“%1”，保存前的内容在“%1.bak”。</source>
        <translation>Saved “%1”; its previous content is in “%1.bak”.</translation>
    </message>
    <message>
        <source>“%1”不是武将编号（%2 到 %3）。</source>
        <translation>“%1” is not an officer number (%2 to %3).</translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。
</source>
        <translation>The program&apos;s built-in code table cannot be read; the program cannot run.
</translation>
    </message>
    <message>
        <source>程序内部出错，命令中止。
</source>
        <translation>An internal error occurred in the program; the command was stopped.
</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1（不在选项中）</source>
        <translation>%1 (not among the choices)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>编号	姓名	统率	武力	智力	政治	魅力
</source>
        <translation>Number	Name	LDR	WAR	INT	POL	CHR
</translation>
    </message>
    <message>
        <source>  %1：%2
</source>
        <translation>  %1: %2
</translation>
    </message>
    <message>
        <source>文件“%1”可以打开：%2 字节，%3 个武将位置（%4 到 %5），其中 %6 名已登录。
</source>
        <translation>The file “%1” can be opened: %2 bytes, %3 officer slots (%4 to %5), %6 of them registered.
</translation>
    </message>
    <message>
        <source>  %1 %2（%3 个）：%4</source>
        <translation>  %1 %2 (%3): %4</translation>
    </message>
    <message>
        <source>按文件中的原文显示，每个字都能显示。
</source>
        <translation>Shown in the file&apos;s own characters, every character can be shown.
</translation>
    </message>
    <message>
        <source>有 %1 处字节不是 Shift-JIS 的字，无法显示（显示为“�”）。保存不会改动它们，但修改所在的项会失去它们：
</source>
        <translation>%1 bytes are no Shift-JIS characters and cannot be shown (they show as “�”). A save does not change them, but changing their field loses them:
</translation>
    </message>
    <message>
        <source>没有显示为“? ”的字。
</source>
        <translation>No character is shown as “? ”.
</translation>
    </message>
    <message>
        <source>有 %1 个字是本程序无法显示的日文汉字，显示为“? ”。保存不会改动它们，但修改所在的项会失去它们：
</source>
        <translation>%1 characters are Japanese kanji this program cannot show; they show as “? ”. A save does not change them, but changing their field loses them:
</translation>
    </message>
    <message>
        <source>export 头像 图片.png | import 头像 图片 | restore 头像</source>
        <translation>export PORTRAIT PICTURE.png | import PORTRAIT PICTURE | restore PORTRAIT</translation>
    </message>
    <message>
        <source>export 文件夹</source>
        <translation>export FOLDER</translation>
    </message>
    <message>
        <source>没有给出命令（show、export、import、set、check、copy、swap、merge、history、diff、face 或 faces）。</source>
        <translation>No command given (show, export, import, set, check, copy, swap, merge, history, diff, face or faces).</translation>
    </message>
    <message>
        <source>不认识的命令“%1”（可用的命令：show、export、import、set、check、copy、swap、merge、history、diff、face、faces）。</source>
        <translation>Unknown command “%1” (the commands are: show, export, import, set, check, copy, swap, merge, history, diff, face, faces).</translation>
    </message>
    <message>
        <source>用法：%1 [选项] 命令 参数…
Quillmark 的命令行版本：不开窗口，查看、导出、导入和修改三国志X的新武将档（TPERSON.S10）。
修改过的文件与窗口保存的一样：先备份为“文件.bak”，再整个替换。

命令：
  show 文件 [武将…]
      不给武将时列出全部武将：编号、姓名、统率、武力、智力、政治、魅力，以制表符分隔。
      给出武将编号（650 到 759）时列出每名武将的每一项。
      --format tsv 总是给出上面的列表（只列给出的武将）；--format csv 或 json 把武将
      （默认全部）按交换文件的格式写到标准输出，供脚本读取。
  export 文件 交换文件 [武将…]
      把武将（默认全部 110 名）导出为交换文件，与窗口的“导出”相同。交换文件写 - 时
      写到标准输出。只替换普通文件：符号链接保留，替换它指向的文件；命名管道、设备、
      文件夹和指向不存在的文件的符号链接都被拒绝。
      交换文件的格式按扩展名：.json 是 JSON，其他（.csv）是 CSV 表格；也可用 --format 指定。
  import 文件 交换文件
      从交换文件（CSV 或 JSON，格式同上）导入武将，与窗口的“导入”相同，然后保存。
      交换文件写 - 时从标准输入读取；也可以是命名管道。
      文件有任何错误时什么也不改；不认识的列（或 JSON 的键）略过，并在报告中列出。
  set 文件 武将 项=值…
      按编辑器“确认修改”的规则修改武将：任何一项被拒绝时什么也不改，否则保存。
      武将写编号、范围或用逗号隔开的列表（650、650-659、650-659,700）；几名武将一起修改，
      其中一名不能改时（数值增减后超出范围）谁也不改，并指出是哪一名。
      项写标签或字段名（武力 或 Wuli）。数值写整数（全角数字也可以），带正负号时是增减
      （武力=+5、智力=-10），结果须在 0 到 65535 之间；选项写选项的文字（简体、繁体、英文、
      日文都可以）或序号（从 0 起）；父亲、母亲、配偶、相性写人物编号、名字或“无”；
      姓、名、字、读音、列传写文字，一次只能改一名武将。
      技能=农业,商业 只留下这些技能（技能= 去掉全部），技能=+农业 增加，技能=-农业 去掉；
      农业=1 或 农业=0 增减一项技能。
  check 文件
      检查文件能否打开；能打开时给出概况，并列出显示为“? ”的字。
  copy 文件 来源武将 目标武将
      把一名武将整个（连同游戏自己的字节）复制到另一个位置，然后保存。
  swap 文件 武将 武将
      交换两名武将的位置，然后保存；指向他们的父亲、母亲、配偶、相性随之改变。
  merge 文件 另一个文件 武将[=目标]…
      把另一个武将档中的武将整个带进来，然后保存；另一个文件只读取，不会被写入。
      武将写另一个文件中的编号，目标写本文件中的编号；不写目标时依次放进本文件的空位
      （类型为 255、姓和名都空的位置）。一起带来的武将之间的关系随之改变；
      指向没有一起带来的武将的关系改为“无”，并逐一列出。
  history 文件
      列出每次保存前留下的历史版本：序号（1 是最新的）、时间，以及与文件现在不同的武将。
  diff 文件 另一个文件 | --bak | --generation N
      逐个武将列出两个状态的不同：项目、旧值 → 新值。diff A B 从 A 到 B；
      --bak 和 --generation N 从备份或第 N 个历史版本到文件现在的内容。
      退出码与 diff(1) 相同：0 相同，1 不同，2 出错。
  face export 头像 图片.png
      把一个头像（头像编号 0 到 1593 或 2000 到 2049）存为 64 × 80 的 PNG，颜色与游戏的完全相同。
  faces export 文件夹
      把全部头像存为文件夹中的 face-0000.png … face-2049.png。
  face import 头像 图片 [--crop 左,上,宽,高]
      把图片（PNG、JPEG、BMP、GIF 等）换成这个头像：裁剪（默认取图片中间最大的 64:80 部分）、
      缩小，颜色减少到头像的调色板。只改动头像文件中这一个头像，先备份为“头像文件.bak”；
      游戏原来的头像留存在 ~/.local/state/quillmark/faces/。
  face restore 头像
      把头像恢复为游戏原来的头像，与替换前逐字节相同。

选项：
  -f, --force    保存前文件被其他程序改动过、文件是只读的、文件正在窗口中打开、
                 修改会把显示为“? ”的字写进文件，或 copy、merge 的目标上已有武将时，
                 仍然继续；没有它时这些情况都会被拒绝。
  --text original | simplified
                 show、export、import、set 中姓、名、字和列传的文字：original 是原文
                 （游戏字形，不转换、不丢字，只能输入游戏字库里的字）；simplified 是
                 简体中文（转换，默认）。
  --format csv | json | tsv
                 export、import 的交换文件格式（csv 或 json），不给时按文件的扩展名；
                 show 的输出格式（见上）。
  --game 目录    face 和 faces 使用的游戏安装目录；不给时与窗口一样查找（注册表，
                 然后是记住的目录）。
  --crop 左,上,宽,高
                 face import 取图片中的这一部分（像素）。
  -h, --help     显示本帮助后退出。
  -v, --version  显示版本后退出。

退出码：0 完成；1 被拒绝，原因写在标准错误上，文件未改动；2 命令行用法有误。
diff 除外（见上）。语言按 LANGUAGE、LC_ALL、LC_MESSAGES、LANG，窗口中选过语言时按窗口的设置。

例：
  %1 show TPERSON.S10 650
  %1 set TPERSON.S10 650 武力=99 性格=冷静 父亲=无 技能=农业,商业
  %1 set TPERSON.S10 650-659,700 武力=+5 技能=+农业
  %1 export TPERSON.S10 武将.csv
  %1 export TPERSON.S10 - 650 651 | less
  %1 show --format json TPERSON.S10 650
  %1 swap TPERSON.S10 650 655
  %1 merge TPERSON.S10 朋友的TPERSON.S10 660=651 661 662
  %1 face import 2000 我的照片.jpg --crop 120,40,480,600
</source>
        <translation>Usage: %1 [options] command arguments…
Quillmark on the command line: shows, exports, imports and changes the officer file of San10
(TPERSON.S10) without a window. A changed file is saved as the window saves it: first backed up
as “FILE.bak”, then replaced as a whole.

Commands:
  show FILE [OFFICER…]
      Without officers, lists all officers: number, name, leadership, war, intelligence,
      politics and charm, separated by tabs.
      With officer numbers (650 to 759), lists every field of each officer.
      --format tsv always gives the list above (of the named officers only); --format csv or
      json writes the officers (all by default) to standard output in the exchange file&apos;s
      format, for scripts.
  export FILE EXCHANGE-FILE [OFFICER…]
      Exports officers (all 110 by default) to an exchange file, as the window&apos;s Export does.
      An exchange file of - is written to standard output. Only a regular file is replaced:
      a symbolic link stays and the file it names is replaced; a named pipe, a device, a
      folder and a link to nothing are refused.
      The format follows the extension: .json is JSON, anything else (.csv) a CSV table;
      --format chooses it too.
  import FILE EXCHANGE-FILE
      Imports officers from an exchange file (CSV or JSON, as above), as the window&apos;s Import
      does, then saves. An exchange file of - is read from standard input; it may be a named
      pipe too.
      A file with any error changes nothing; unknown columns (or JSON keys) are skipped and
      listed in the report.
  set FILE OFFICERS FIELD=VALUE…
      Changes officers by the rules of the editor&apos;s Confirm: when any value is refused,
      nothing changes; otherwise the file is saved.
      Officers are a number, a range or a comma list (650, 650-659, 650-659,700); several
      change together, and when one of them cannot (a number raised or lowered out of range)
      none changes, and the message names him.
      A field is its label or its name (武力 or Wuli). A number is an integer (full-width
      digits too); with a sign it raises or lowers (武力=+5, 智力=-10), the result within 0
      to 65535. A choice is its entry (in Simplified or Traditional Chinese, English or
      Japanese) or its index from 0. Father, mother, spouse and affinity are a person&apos;s
      number, name or “无” (None). Family name, given name, style name, reading and biography
      are texts, for one officer at a time.
      技能=农业,商业 leaves exactly these skills (技能= takes them all), 技能=+农业 gives and
      技能=-农业 takes one; 农业=1 or 农业=0 gives or takes one skill.
  check FILE
      Checks whether the file can be opened; if so, gives an overview and lists the
      characters shown as “? ”.
  copy FILE FROM-OFFICER TO-OFFICER
      Copies an officer whole (the game&apos;s own bytes included) to another slot, then saves.
  swap FILE OFFICER OFFICER
      Swaps two officers&apos; slots, then saves; fathers, mothers, spouses and affinities that
      name them follow.
  merge FILE OTHER-FILE OFFICER[=TARGET]…
      Brings officers whole from another officer file, then saves; the other file is only
      read, never written.
      OFFICER is a number in the other file, TARGET a number in this one; without a target,
      officers go into this file&apos;s empty slots in order (type 255, no family or given name).
      Relations among the officers brought along follow them; a relation to an officer left
      behind becomes “无” (None), and each is listed.
  history FILE
      Lists the generations every save kept: the number (1 is the newest), the time, and the
      officers that differ from the file now.
  diff FILE OTHER-FILE | --bak | --generation N
      Lists officer by officer how two states differ: the field, the old value → the new
      one. diff A B goes from A to B; --bak and --generation N go from the backup or the Nth
      generation to the file as it is now.
      Exit status as for diff(1): 0 the same, 1 different, 2 trouble.
  face export PORTRAIT PICTURE.png
      Saves a portrait (portrait number 0 to 1593 or 2000 to 2049) as a 64 × 80 PNG, in exactly
      the game&apos;s colours.
  faces export FOLDER
      Saves all portraits as face-0000.png … face-2049.png in the folder.
  face import PORTRAIT PICTURE [--crop LEFT,TOP,WIDTH,HEIGHT]
      Replaces the portrait with the picture (PNG, JPEG, BMP, GIF and others): crops it (by
      default to the largest 64:80 part in the middle of the picture), shrinks it and reduces
      its colours to the portrait&apos;s palette. Only this one portrait in the portrait file
      changes, and the file is first backed up as “PORTRAIT-FILE.bak”; the game&apos;s original
      portrait is kept in ~/.local/state/quillmark/faces/.
  face restore PORTRAIT
      Restores the game&apos;s original portrait, byte for byte as it was before it was replaced.

Options:
  -f, --force    Goes on when the file was changed by another program since it was read, the
                 file is read-only, the file is open in a window, a change would write
                 characters shown as “? ” into the file, or a target of copy or merge holds
                 an officer; without it each of these is refused.
  --text original | simplified
                 The texts of family name, given name, style name and biography in show,
                 export, import and set: original is the file&apos;s own characters (the game&apos;s
                 glyphs, not converted, nothing lost, only characters of the game&apos;s font can
                 be typed); simplified is Simplified Chinese (converted, the default).
  --format csv | json | tsv
                 The exchange file&apos;s format for export and import (csv or json); without it,
                 the file&apos;s extension decides. What show prints (see above).
  --game FOLDER  The game&apos;s installation folder for face and faces; without it, the folder is
                 looked for as the window does (in the registry, then the remembered folder).
  --crop LEFT,TOP,WIDTH,HEIGHT
                 The part of the picture (in pixels) that face import takes.
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.

Exit status: 0 done; 1 refused, the reason on standard error, the file unchanged; 2 a wrong
command line. Except diff (see above). The language follows LANGUAGE, LC_ALL, LC_MESSAGES and
LANG, or the window&apos;s setting when a language was chosen there.

Examples:
  %1 show TPERSON.S10 650
  %1 set TPERSON.S10 650 武力=99 性格=冷静 父亲=无 技能=农业,商业
  %1 set TPERSON.S10 650-659,700 武力=+5 技能=+农业
  %1 export TPERSON.S10 officers.csv
  %1 export TPERSON.S10 - 650 651 | less
  %1 show --format json TPERSON.S10 650
  %1 swap TPERSON.S10 650 655
  %1 merge TPERSON.S10 friends-TPERSON.S10 660=651 661 662
  %1 face import 2000 my-photo.jpg --crop 120,40,480,600
</translation>
    </message>
    <message>
        <source>已把头像 %1 导出为“%2”。</source>
        <translation>Exported portrait %1 as “%2”.</translation>
    </message>
    <message>
        <source>导出中止：已导出 %1 个头像（共 %2 个）。</source>
        <translation>Export stopped: %1 of %2 portraits were exported.</translation>
    </message>
    <message>
        <source>已把 %1 个头像导出到“%2”。</source>
        <translation>Exported %1 portraits to “%2”.</translation>
    </message>
    <message>
        <source>已写入“%1”，写入前的内容在“%1.bak”。</source>
        <translation>Wrote “%1”; its previous content is in “%1.bak”.</translation>
    </message>
    <message>
        <source>已把头像 %1 换成“%2”。游戏原来的头像已留存，可用 face restore %1 恢复。</source>
        <translation>Replaced portrait %1 with “%2”. The game&apos;s original portrait was kept; face restore %1 brings it back.</translation>
    </message>
    <message>
        <source>头像 %1 已经是这张图片，头像文件未写入。</source>
        <translation>Portrait %1 is this picture already; the portrait file was not written.</translation>
    </message>
    <message>
        <source>已把头像 %1 恢复为游戏原来的头像。</source>
        <translation>Restored portrait %1 to the game&apos;s original.</translation>
    </message>
    <message>
        <source>头像 %1 已经是游戏原来的头像，头像文件未写入。</source>
        <translation>Portrait %1 is the game&apos;s original already; the portrait file was not written.</translation>
    </message>
    <message>
        <source>未找到三国志X的安装目录。请用 --game 目录 指定它，例如 %1 --game ~/.wine/drive_c/Koei/San10 faces export 头像。</source>
        <translation>The Romance of the Three Kingdoms X installation folder was not found. Give it with --game FOLDER, for example %1 --game ~/.wine/drive_c/Koei/San10 faces export portraits.</translation>
    </message>
    <message>
        <source>游戏的安装目录“%1”不存在或不是文件夹。</source>
        <translation>The game&apos;s installation folder “%1” does not exist or is not a folder.</translation>
    </message>
    <message>
        <source>--game 后面应是游戏的安装目录。</source>
        <translation>--game must be followed by the game&apos;s installation folder.</translation>
    </message>
    <message>
        <source>--crop 后面应是 左,上,宽,高 四个整数（像素，宽和高至少为 1），例如 --crop 100,50,640,800。</source>
        <translation>--crop must be followed by four whole numbers LEFT,TOP,WIDTH,HEIGHT (in pixels; the width and height at least 1), for example --crop 100,50,640,800.</translation>
    </message>
    <message>
        <source>--game 和 --crop 只用于 face 和 faces。</source>
        <translation>--game and --crop are for face and faces only.</translation>
    </message>
    <message>
        <source>命令 faces 的参数应为：export 文件夹</source>
        <translation>The arguments of the command faces are: export FOLDER</translation>
    </message>
    <message>
        <source>命令 face 的参数应为：export 头像 图片.png、import 头像 图片 或 restore 头像</source>
        <translation>The arguments of the command face are: export PORTRAIT PICTURE.png, import PORTRAIT PICTURE or restore PORTRAIT</translation>
    </message>
    <message>
        <source>“%1”不是头像编号（0 到 1593，或 2000 到 2049）。</source>
        <translation>“%1” is not a portrait number (0 to 1593, or 2000 to 2049).</translation>
    </message>
    <message>
        <source>--crop 只用于 face import。</source>
        <translation>--crop is for face import only.</translation>
    </message>
    <message>
        <source>头像命令需要的模块 quillmark-cli-faces.so 没有找到或无法载入（查找了：%1）。请重新安装 Quillmark。什么也没有改动。
</source>
        <translation>The module quillmark-cli-faces.so that the portrait commands need was not found or could not be loaded (looked for: %1). Please reinstall Quillmark. Nothing was changed.
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillmark：三国志X新武将档（TPERSON.S10）编辑器</source>
        <translation>Quillmark: editor for Romance of the Three Kingdoms X new officer files (TPERSON.S10)</translation>
    </message>
    <message>
        <source>打印程序找到的三国志X安装目录后退出（找不到时退出码为 1）。</source>
        <translation>Print the Romance of the Three Kingdoms X installation folder that the program finds, then exit (exit code 1 if none is found).</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>file</translation>
    </message>
    <message>
        <source>启动后打开的新武将档，如 TPERSON.S10。</source>
        <translation>New officer file to open at startup, such as TPERSON.S10.</translation>
    </message>
    <message>
        <source>[文件]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>一次只能打开一个文件。</source>
        <translation>Only one file can be opened at a time.</translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation>%1: %2
See %1 --help for usage.
</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>无（%1）</source>
        <translation>None (%1)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>没有不同。
</source>
        <translation>No differences.
</translation>
    </message>
    <message>
        <source>  %1：%2 → %3
</source>
        <translation>  %1: %2 → %3
</translation>
    </message>
    <message>
        <source>  （游戏自己的字节不同）
</source>
        <translation>  (the game&apos;s own bytes differ)
</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>比较武将</source>
        <translation>Compare officers</translation>
    </message>
    <message>
        <source>较早：</source>
        <translation>Older:</translation>
    </message>
    <message>
        <source>→ 较新：</source>
        <translation>→ Newer:</translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation>Officer / field</translation>
    </message>
    <message>
        <source>较早</source>
        <translation>Older</translation>
    </message>
    <message>
        <source>较新</source>
        <translation>Newer</translation>
    </message>
    <message>
        <source>恢复选中的武将</source>
        <translation>Restore selected officers</translation>
    </message>
    <message>
        <source>全部恢复</source>
        <translation>Restore all</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>（游戏自己的字节不同）</source>
        <translation>(the game&apos;s own bytes differ)</translation>
    </message>
    <message>
        <source>“%1”与“%2”没有不同。</source>
        <translation>There are no differences between “%1” and “%2”.</translation>
    </message>
    <message>
        <source>%1 名武将不同。勾选的武将会按“%2”恢复到编辑器中。</source>
        <translation>Officers that differ: %1. The checked officers will be restored in the editor to their state in “%2”.</translation>
    </message>
    <message>
        <source>请先勾选要恢复的武将。</source>
        <translation>Please check the officers you want to restore first.</translation>
    </message>
</context>
<context>
    <name>ComparePlan</name>
    <message>
        <source>“%1”不是完整的武将档。</source>
        <translation>“%1” is not a complete officer file.</translation>
    </message>
    <message>
        <source>编辑器中的武将</source>
        <translation>Officers in the editor</translation>
    </message>
    <message>
        <source>磁盘上的文件</source>
        <translation>File on disk</translation>
    </message>
    <message>
        <source>备份（.bak）</source>
        <translation>Backup (.bak)</translation>
    </message>
    <message>
        <source>历史版本 %1</source>
        <translation>History version %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>与编辑器中的武将相同</source>
        <translation>Same as the officers in the editor</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>第 %1 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。</source>
        <translation>Line %1: a quoted cell is not closed before the end of the file; the file may have been cut off in the middle of this line.</translation>
    </message>
    <message>
        <source>第 %1 行：引号结束后应是分隔符或换行。</source>
        <translation>Line %1: a closing quote must be followed by a separator or a line break.</translation>
    </message>
    <message>
        <source>第 %1 行：未加引号的格子里有引号。</source>
        <translation>Line %1: a cell without quotes contains a quote.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation>The import was not completed; no officers were changed:
</translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation>
…errors not shown: %1.</translation>
    </message>
    <message>
        <source>已导入文件中的 %1 名武将，其中 %2 名有改动：</source>
        <translation>Officers imported from the file: %1; changed: %2.</translation>
    </message>
    <message>
        <source>
……另有 %1 名。</source>
        <translation>
…and %1 more.</translation>
    </message>
    <message>
        <source>
导入可以撤销，保存前不会写入存档。</source>
        <translation>
The import can be undone; nothing is written to the file until you save.</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。打开其他文件会丢失这些修改。</source>
        <translation>Applied changes have not been saved yet. If you open another file, they will be lost.</translation>
    </message>
    <message>
        <source>文件“%1”已在另一个 Quillmark 窗口中打开。

两个窗口都修改并保存它时，后保存的一方会被告知文件已被改动，只能在覆盖对方的修改和放弃自己的修改之间选择。最好只在一个窗口中编辑它。

仍要在这里打开吗？</source>
        <translation>The file “%1” is already open in another Quillmark window.

If both windows change and save it, the one that saves last will be told that the file has changed, and will only be able to choose between overwriting the other window&apos;s changes and discarding its own. It is best to edit it in only one window.

Open it here anyway?</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。重新载入会丢失这些修改。</source>
        <translation>Applied changes have not been saved yet. If you reload, they will be lost.</translation>
    </message>
    <message>
        <source>文件“%1”在载入或上次保存之后被其他程序（例如游戏）改动了。

覆盖：用编辑器里的武将覆盖文件里的武将（其他程序的改动会丢失）；
重新载入：读入文件现在的内容（编辑器里未保存的修改会丢失）；
取消：不保存，什么也不改。</source>
        <translation>The file “%1” has been changed by another program (such as the game) since it was loaded or last saved.

Overwrite: replace the officers in the file with the officers in the editor (the other program&apos;s changes will be lost);
Reload: read the current contents of the file (unsaved changes in the editor will be lost);
Cancel: do not save and change nothing.</translation>
    </message>
    <message>
        <source>文件“%1”是只读的：谁都没有写入它的权限，也许是有意防止它被改动。

仍要保存吗？保存后它仍是只读的。</source>
        <translation>The file “%1” is read-only: no one has permission to write to it, perhaps to keep it from being changed.

Save it anyway? It will stay read-only after saving.</translation>
    </message>
    <message>
        <source>文件已保存，备份也已写好，但%1</source>
        <translation>The file was saved and its backup was written, but there was a problem: %1</translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation>There is no officer with number %1.</translation>
    </message>
    <message>
        <source>“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？</source>
        <translation>“%1” in the file contains Japanese kanji that this program cannot display (shown as “? ”). If you apply the changes, these characters will be replaced with “? ”, and the game will show them that way too. Do you want to continue?</translation>
    </message>
    <message>
        <source>”、“</source>
        <comment>between quoted labels</comment>
        <translation>”, “</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>文件中的 %1 名武将与现有的完全相同，没有改动任何武将。</source>
        <translation>Officers in the file: %1, all identical to the existing ones; no officer was changed.</translation>
    </message>
    <message>
        <source>导入武将</source>
        <translation>Import officers</translation>
    </message>
    <message>
        <source>已导出 %1 名武将到“%2”。</source>
        <translation>Exported %1 officer(s) to “%2”.</translation>
    </message>
    <message>
        <source>没有可以粘贴的武将。</source>
        <translation>There are no officers to paste.</translation>
    </message>
    <message>
        <source>粘贴武将</source>
        <translation>Paste officers</translation>
    </message>
    <message>
        <source>%1 的“%2”（原文件中的武将 %3）</source>
        <translation>“%2” of %1 (officer %3 in the original file)</translation>
    </message>
    <message>
        <source>已粘贴 %1 名武将。</source>
        <translation>Officers pasted: %1.</translation>
    </message>
    <message>
        <source>
以下关系指向没有一起带来的武将，已改为“无”：
</source>
        <translation>
The following relations pointed to officers that were not brought along, and have been set to “None”:
</translation>
    </message>
    <message>
        <source>请选择两名不同的武将来交换。</source>
        <translation>Please select two different officers to swap.</translation>
    </message>
    <message>
        <source>交换武将</source>
        <translation>Swap officers</translation>
    </message>
    <message>
        <source>已交换武将 %1 和 %2。</source>
        <translation>Swapped officers %1 and %2.</translation>
    </message>
    <message>
        <source>没有这个武将位置。</source>
        <translation>There is no such officer slot.</translation>
    </message>
    <message>
        <source>移动武将</source>
        <translation>Move officer</translation>
    </message>
    <message>
        <source>没有要恢复的武将。</source>
        <translation>There are no officers to restore.</translation>
    </message>
    <message>
        <source>恢复武将</source>
        <translation>Restore officers</translation>
    </message>
    <message>
        <source>已恢复 %1 名武将；保存后才写入文件。</source>
        <translation>Officers restored: %1. They will be written to the file when you save.</translation>
    </message>
    <message>
        <source>清除武将</source>
        <translation>Clear officers</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。切换文字的显示方式会按文件重新读入武将，所以要先保存这些修改；切换后也无法再撤销之前的修改。

保存并切换吗？</source>
        <translation>Applied changes have not been saved yet. Switching how texts are shown reads the officers again from the file, so these changes must be saved first; after the switch they can no longer be undone.

Save and switch?</translation>
    </message>
    <message>
        <source>两名武将不能放到同一个位置 %1。</source>
        <translation>Two officers cannot go into the same place %1.</translation>
    </message>
    <message>
        <source>目标位置上已有武将：%1。

放进来的武将会替换他们（可以撤销）。要替换吗？</source>
        <translation>There are officers in these places already: %1.

The officers put there will replace them (this can be undone). Replace them?</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>从其他武将档导入</source>
        <translation>Import from another officer file</translation>
    </message>
    <message>
        <source>已从其他武将档导入 %1 名武将。</source>
        <translation>Imported %1 officers from another officer file.</translation>
    </message>
    <message>
        <source>已把武将 %1 移到空位 %2。</source>
        <translation>Moved officer %1 to the empty place %2.</translation>
    </message>
    <message>
        <source>%1 的“%2”（武将 %3）</source>
        <translation>%2 of %1 (officer %3)</translation>
    </message>
    <message>
        <source>已清除 %1 名武将。以下关系指向被清除的武将，已改为“无”（可以撤销）：
</source>
        <translation>Cleared %1 officers. These relations named a cleared officer and are now “None” (this can be undone):
</translation>
    </message>
    <message>
        <source>这些武将的各项已是要改成的样子，没有改动任何武将。</source>
        <translation>These officers already hold these values; no officer was changed.</translation>
    </message>
    <message>
        <source>修改多名武将</source>
        <translation>Edit several officers</translation>
    </message>
    <message>
        <source>已修改 %1 名武将。</source>
        <translation>Changed %1 officers.</translation>
    </message>
    <message>
        <source>
文件中不认识的列已略过：“%1”。</source>
        <translation>
Unrecognised columns of the file were skipped: “%1”.</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>%1的%2是 %3，加上 %4 就是 %5，超出了 %6 到 %7 的范围。</source>
        <translation>%2 of %1 is %3; adding %4 makes %5, outside %6 to %7.</translation>
    </message>
    <message>
        <source>%1的%2是 %3，减去 %4 就是 %5，超出了 %6 到 %7 的范围。</source>
        <translation>%2 of %1 is %3; taking away %4 makes %5, outside %6 to %7.</translation>
    </message>
    <message>
        <source>请先单独修改这名武将，或把他从要修改的武将中去掉。</source>
        <translation>Change this officer on his own first, or leave him out of the officers to change.</translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation>There is no officer with number %1.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>缺少“Number”，不知道是哪一名武将。</source>
        <translation>“Number” is missing, so it cannot be told which officer this is.</translation>
    </message>
    <message>
        <source>与第 %1 个武将是同一名武将</source>
        <translation>is the same officer as officer %1</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>武将交换文件 (%1)</source>
        <translation>Officer exchange files (%1)</translation>
    </message>
    <message>
        <source>第 %1 个武将：%2</source>
        <translation>Officer %1: %2</translation>
    </message>
    <message>
        <source>第 %1 个武将的“%2”：%3</source>
        <translation>Officer %1, “%2”: %3</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>第 %1 行：这不是完整有效的 JSON（%2）。</source>
        <translation>Line %1: this is not complete, valid JSON (%2).</translation>
    </message>
    <message>
        <source>文件不是武将的 JSON 交换文件：应是一个含有“version”和“officers”数组的对象。</source>
        <translation>The file is not an officer JSON exchange file: it should be an object holding “version” and an “officers” array.</translation>
    </message>
    <message>
        <source>文件的版本是 %1，这里只认识版本 %2。</source>
        <translation>The file is version %1; only version %2 is understood here.</translation>
    </message>
    <message>
        <source>应是一个对象（{…}）。</source>
        <translation>should be an object ({…}).</translation>
    </message>
    <message>
        <source>应为人物编号或 null（无）</source>
        <translation>should be a person number or null (none)</translation>
    </message>
    <message>
        <source>应为文字或数字</source>
        <translation>should be text or a number</translation>
    </message>
    <message>
        <source>“%1”应为技能名称的数组</source>
        <translation>“%1” should be an array of skill names</translation>
    </message>
    <message>
        <source>“%1”中的“%2”不是技能的名称</source>
        <translation>“%2” in “%1” is not a skill name</translation>
    </message>
</context>
<context>
    <name>FaceActions</name>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG 图片 (*.png);;JPEG 图片 (*.jpg *.jpeg);;BMP 图片 (*.bmp);;GIF 图片 (*.gif);;WebP 图片 (*.webp);;所有文件 (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG pictures (*.png);;JPEG pictures (*.jpg *.jpeg);;BMP pictures (*.bmp);;GIF pictures (*.gif);;WebP pictures (*.webp);;All files (*)</translation>
    </message>
    <message>
        <source>把全部头像导出到文件夹</source>
        <translation>Export all portraits to a folder</translation>
    </message>
    <message>
        <source>导出头像…</source>
        <translation>Export portrait…</translation>
    </message>
    <message>
        <source>换成自己的图片…</source>
        <translation>Replace with your own picture…</translation>
    </message>
    <message>
        <source>恢复原头像</source>
        <translation>Restore the original portrait</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>没有找到游戏的头像文件。请先选择游戏的安装目录。</source>
        <translation>The game&apos;s portrait file was not found. Please choose the game&apos;s installation folder first.</translation>
    </message>
    <message>
        <source>正在导出头像到“%1”…</source>
        <translation>Exporting portraits to “%1”…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出全部头像</source>
        <translation>Export all portraits</translation>
    </message>
    <message>
        <source>导出头像时内存不足。</source>
        <translation>There was not enough memory to export the portraits.</translation>
    </message>
    <message>
        <source>%1
已导出 %2 个头像到“%3”。</source>
        <translation>%1
%2 portraits were exported to “%3”.</translation>
    </message>
    <message>
        <source>已取消：已导出 %1 个头像（共 %2 个）到“%3”。</source>
        <translation>Canceled: %1 of %2 portraits were exported to “%3”.</translation>
    </message>
    <message>
        <source>已导出 %1 个头像到“%2”。</source>
        <translation>Exported %1 portraits to “%2”.</translation>
    </message>
    <message>
        <source>换成自己的头像</source>
        <translation>Replace with your own portrait</translation>
    </message>
    <message>
        <source>图片已写入头像 %1，武将 %2 的头像改为 %1；保存新武将档后，游戏中也会这样显示。“撤销”可换回原来的头像编号，右键点头像选“恢复原头像”可把头像文件恢复原样。</source>
        <translation>The picture was written to portrait %1, and officer %2 now has portrait %1; once you save the officer file, the game shows it too. “Undo” brings back the previous portrait number; right-click the portrait and choose “Restore the original portrait” to restore the portrait file as it was.</translation>
    </message>
    <message>
        <source>头像 %1 没有换过，不需要恢复。</source>
        <translation>Portrait %1 has not been replaced; there is nothing to restore.</translation>
    </message>
    <message>
        <source>把头像 %1 恢复成游戏原来的样子吗？现在的图片会留在历史版本中。</source>
        <translation>Restore portrait %1 to the game&apos;s original? The current picture will be kept in History.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>头像 %1 已经是游戏原来的样子。</source>
        <translation>Portrait %1 is the game&apos;s original already.</translation>
    </message>
</context>
<context>
    <name>FaceCropDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>换成自己的图片</source>
        <translation>Replace with your own picture</translation>
    </message>
    <message>
        <source>拖动方框选择头像的部分，滚动滚轮放大或缩小。</source>
        <translation>Drag the frame to choose the part for the portrait; turn the mouse wheel to zoom in or out.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>游戏中的样子（原大与两倍）：</source>
        <translation>In the game (actual size and twice as large):</translation>
    </message>
    <message>
        <source>游戏自带的武将也可能使用主头像文件中的头像，换掉它，这些武将的样子也会跟着变。写入前会备份头像文件并保留原来的头像，随时可以恢复。</source>
        <translation>The game&apos;s own officers may use portraits of the main portrait file too; replacing one changes how they look as well. Before writing, the portrait file is backed up and the original portrait is kept, so it can be restored at any time.</translation>
    </message>
    <message>
        <source>写入头像编号：</source>
        <translation>Write to portrait number:</translation>
    </message>
    <message>
        <source>这个文件中没有武将使用头像 %1。</source>
        <translation>No officer in this file uses portrait %1.</translation>
    </message>
    <message>
        <source>这个文件中使用头像 %1 的武将：%2</source>
        <translation>Officers in this file that use portrait %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无法读取头像 %1。</source>
        <translation>Could not read portrait %1.</translation>
    </message>
    <message>
        <source>没有可以写入的头像。</source>
        <translation>There is no portrait that can be written.</translation>
    </message>
</context>
<context>
    <name>FaceHistory</name>
    <message>
        <source>恢复原头像</source>
        <translation>Restored the original portrait</translation>
    </message>
    <message>
        <source>换成自己的图片</source>
        <translation>Replaced with your own picture</translation>
    </message>
    <message>
        <source>头像改动的时间</source>
        <translation>Portrait changed at</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>改动</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>“%1”不是能读取的图片。请选择 PNG、JPEG、BMP、GIF 或 WebP 图片。</source>
        <translation>“%1” is not a picture that can be read. Please choose a PNG, JPEG, BMP, GIF or WebP picture.</translation>
    </message>
    <message>
        <source>无法读取图片“%1”：%2</source>
        <translation>Could not read the picture “%1”: %2</translation>
    </message>
    <message>
        <source>图片“%1”有 %2 × %3 像素，太大了（最多 %4 万像素）。请先把它缩小再用。</source>
        <translation>The picture “%1” is %2 × %3 pixels, which is too large (at most %4 × 10,000 pixels). Please make it smaller first.</translation>
    </message>
    <message>
        <source>裁剪范围（左 %1，上 %2，宽 %3，高 %4）不在图片（%5 × %6 像素）之内。</source>
        <translation>The crop (left %1, top %2, width %3, height %4) is not within the picture (%5 × %6 pixels).</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>Could not write “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”：%2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”。请检查它的上级文件夹是否存在、是否可写。</source>
        <translation>Could not create the folder “%1”. Please check that the folder it is in exists and is writable.</translation>
    </message>
    <message>
        <source>原来的头像无法留存，所以没有替换：%1</source>
        <translation>The original portrait could not be kept, so nothing was replaced: %1</translation>
    </message>
    <message>
        <source>“%1”不是本程序留下的文件。请把它移走后再试。</source>
        <translation>“%1” is not a file this program left there. Please move it away, then try again.</translation>
    </message>
    <message>
        <source>“%1”不存在，或不是本程序留下的文件。</source>
        <translation>“%1” does not exist, or is not a file this program left there.</translation>
    </message>
    <message>
        <source>无法读取留存的头像“%1”：%2</source>
        <translation>Could not read the kept portrait “%1”: %2</translation>
    </message>
    <message>
        <source>留存的头像“%1”只有 %2 字节，不是完整的头像（%3 字节）。</source>
        <translation>The kept portrait “%1” is only %2 bytes, not a whole portrait (%3 bytes).</translation>
    </message>
    <message>
        <source>头像 %1 没有留存的原头像：它还没有被本程序替换过。</source>
        <translation>There is no kept original of portrait %1: this program has not replaced it yet.</translation>
    </message>
    <message>
        <source>图片的颜色无法减少到 236 种（颜色量化出错，代码 %1）。请换一张图片再试。</source>
        <translation>The picture&apos;s colours could not be reduced to 236 (colour quantisation failed, code %1). Please try another picture.</translation>
    </message>
    <message>
        <source>头像图片应是 %1 × %2 像素，这张是 %3 × %4。</source>
        <translation>A portrait picture must be %1 × %2 pixels; this one is %3 × %4.</translation>
    </message>
    <message>
        <source>头像编号 %1 没有头像：头像编号是 0 到 1593（其中有些编号空缺）和 2000 到 2049。</source>
        <translation>There is no portrait number %1: portrait numbers are 0 to 1593 (some of them unused) and 2000 to 2049.</translation>
    </message>
    <message>
        <source>头像文件只有 %1 字节，装不下全部 1541 个头像（至少应有 %2 字节）；它可能不完整或不是游戏的头像文件。</source>
        <translation>The portrait file is only %1 bytes, too small for all 1541 portraits (it must be at least %2 bytes); it may be incomplete or not the game&apos;s portrait file.</translation>
    </message>
    <message>
        <source>追加头像文件只有 %1 字节，装不下它的索引表（至少应有 %2 字节）；它可能不完整或不是游戏的追加头像文件。</source>
        <translation>The extra portrait file is only %1 bytes, too small for its index table (it must be at least %2 bytes); it may be incomplete or not the game&apos;s extra portrait file.</translation>
    </message>
    <message>
        <source>追加头像文件的索引表把头像 %1 放在第 %2 字节，但那里没有完整的头像（文件有 %3 字节）；文件可能已损坏。</source>
        <translation>The index table of the extra portrait file puts portrait %1 at byte %2, but there is no whole portrait there (the file is %3 bytes); the file may be damaged.</translation>
    </message>
    <message>
        <source>无法读取头像文件“%1”：%2</source>
        <translation>Could not read the portrait file “%1”: %2</translation>
    </message>
    <message>
        <source>头像文件和备份都未改动。</source>
        <translation>Neither the portrait file nor the backup was changed.</translation>
    </message>
    <message>
        <source>没有找到头像 %1 所在的头像文件。请先选择游戏的安装目录。</source>
        <translation>The portrait file that holds portrait %1 was not found. Please choose the game&apos;s installation folder first.</translation>
    </message>
    <message>
        <source>无法写入头像文件“%1”：%2%3</source>
        <translation>Could not write the portrait file “%1”: %2 %3</translation>
    </message>
    <message>
        <source>没有写入头像文件“%1”：%2%3</source>
        <translation>The portrait file “%1” was not written: %2 %3</translation>
    </message>
    <message>
        <source>头像文件“%1”是只读的，所以没有替换头像。确实要替换时，请先让它可写（例如 chmod u+w）。%2</source>
        <translation>The portrait file “%1” is read-only, so the portrait was not replaced. To replace it anyway, make the file writable first (for example with chmod u+w). %2</translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2头像文件“%3”和原来的备份都未改动。</source>
        <translation>Could not write the backup “%1”: %2 The portrait file “%3” and the previous backup were not changed.</translation>
    </message>
    <message>
        <source>头像文件“%1”在写入的同时被其他程序改动了，所以没有覆盖它。请等那个程序写完后再试。</source>
        <translation>The portrait file “%1” was changed by another program while it was being written, so it was not overwritten. Please wait until that program has finished writing, then try again.</translation>
    </message>
    <message>
        <source>无法写入头像文件“%1”：%2头像文件未改动，备份“%3”是它的完整副本。</source>
        <translation>Could not write the portrait file “%1”: %2 The portrait file was not changed; the backup “%3” is a complete copy of it.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>平凡</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>猛将</source>
        <translation>Warrior</translation>
    </message>
    <message>
        <source>识者</source>
        <translation>Scholar</translation>
    </message>
    <message>
        <source>策士</source>
        <translation>Schemer</translation>
    </message>
    <message>
        <source>将军</source>
        <translation>General</translation>
    </message>
    <message>
        <source>万能</source>
        <translation>Versatile</translation>
    </message>
    <message>
        <source>大志</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>忠义</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <source>临机</source>
        <translation>Adapt</translation>
    </message>
    <message>
        <source>功名</source>
        <translation>Glory</translation>
    </message>
    <message>
        <source>我道</source>
        <translation>Own Way</translation>
    </message>
    <message>
        <source>小心 </source>
        <translation>Wary</translation>
    </message>
    <message>
        <source>冷静</source>
        <translation>Calm</translation>
    </message>
    <message>
        <source>刚胆</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>猪突</source>
        <translation>Rash</translation>
    </message>
    <message>
        <source>苦手</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>得意</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>武艺</source>
        <translation>Arms</translation>
    </message>
    <message>
        <source>收集</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>读书</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>无欲</source>
        <translation>Modest</translation>
    </message>
    <message>
        <source>强欲</source>
        <translation>Greedy</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>父亲</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>母亲</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>配偶</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>诞生年</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>登场年</source>
        <translation>Appears</translation>
    </message>
    <message>
        <source>死亡年</source>
        <translation>Dies</translation>
    </message>
    <message>
        <source>名声</source>
        <translation>Fame</translation>
    </message>
    <message>
        <source>统率</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>War</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>政治</source>
        <translation>Politics</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>性格</source>
        <translation>Personality</translation>
    </message>
    <message>
        <source>饮酒</source>
        <translation>Drinking</translation>
    </message>
    <message>
        <source>关心</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>物欲</source>
        <translation>Greed</translation>
    </message>
    <message>
        <source>技能</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>相性</source>
        <translation>Affinity</translation>
    </message>
    <message>
        <source>信念</source>
        <translation>Belief</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>姓</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>名</source>
        <translation>Given name</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Style name</translation>
    </message>
    <message>
        <source>读音</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>列传</source>
        <translation>Biography</translation>
    </message>
</context>
<context>
    <name>FileHistory</name>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>Could not create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”是一个符号链接，不是文件夹。为了不把历史版本写到它指向的地方，没有使用它；请删除这个链接后再保存。</source>
        <translation>“%1” is a symbolic link, not a folder. It was not used, so that no earlier version is written where it leads; delete the link, then save again.</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。请把它移走或删除后再保存。</source>
        <translation>“%1” is not a folder. Move it away or delete it, then save again.</translation>
    </message>
    <message>
        <source>文件夹“%1”属于另一个用户，里面的文件不一定是你保存的，所以没有使用它。请把它移走或删除后再保存。</source>
        <translation>The folder “%1” belongs to another user, and the files in it may not be ones you saved, so it was not used. Move it away or delete it, then save again.</translation>
    </message>
    <message>
        <source>历史版本没有保存：%1</source>
        <translation>The earlier version was not kept in History: %1</translation>
    </message>
    <message>
        <source>无法读取历史版本“%1”：%2</source>
        <translation>Could not read the history version “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”不是这个用户保存时留下的历史版本，没有读取。</source>
        <translation>“%1” is not a history version this user&apos;s saves kept; it was not read.</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>这不是一个有效的整数。</source>
        <translation>This is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>历史版本</source>
        <translation>History</translation>
    </message>
    <message>
        <source>每次保存前，“%1”原来的内容会留作一个历史版本。选中一个版本，点“比较…”查看它与编辑器中的武将有什么不同，并可以把武将恢复过来。</source>
        <translation>Each time you save, the previous contents of “%1” are kept as a version in History. Select a version and click “Compare…” to see how it differs from the officers in the editor; you can then restore officers from it.</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。</source>
        <translation>There is no history yet: each time you save, the previous contents of the file are kept as a version in History.</translation>
    </message>
    <message>
        <source>头像文件的改动（用“恢复原头像”可以换回游戏原来的头像）：</source>
        <translation>Changes to the portrait files (Restore the original portrait puts the game&apos;s own portrait back):</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>保存时被替换的版本</source>
        <translation>Version replaced on save</translation>
    </message>
    <message>
        <source>不同的武将</source>
        <translation>Officers that differ</translation>
    </message>
    <message>
        <source>武将</source>
        <translation>Officers</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>从其他武将档导入</source>
        <translation>Import from another officer file</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>统率</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>War</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>政治</source>
        <translation>Politics</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>导入到</source>
        <translation>Import to</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>会改动的关系：</source>
        <translation>Relations that will change:</translation>
    </message>
    <message>
        <source>导入是一步操作，可以撤销；保存前不会写入存档。另一个武将档不会被改动。</source>
        <translation>The import is a single step that can be undone; nothing is written to the file until you save. The other officer file is not changed.</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>从“%1”导入武将。勾选要导入的武将，并为每名武将选择本档中的位置；空位排在前面。</source>
        <translation>Import officers from “%1”. Check the officers to import, and choose a slot in this file for each one; empty slots are listed first.</translation>
    </message>
    <message>
        <source>
这个武将档中没有登录的武将，下面列出了它的全部 %1 个位置。</source>
        <translation>
This officer file has no registered officers; all %1 of its slots are listed below.</translation>
    </message>
    <message>
        <source>%1（空位）</source>
        <translation>%1 (empty)</translation>
    </message>
    <message>
        <source>%1（有武将）</source>
        <translation>%1 (occupied)</translation>
    </message>
    <message>
        <source>没有空出的位置</source>
        <translation>No empty slots</translation>
    </message>
    <message>
        <source>与其他武将的位置相同</source>
        <translation>Same slot as another officer</translation>
    </message>
    <message>
        <source>将覆盖 %1</source>
        <translation>Will overwrite %1</translation>
    </message>
    <message>
        <source>没有关系需要改动。</source>
        <translation>No relations need to change.</translation>
    </message>
    <message>
        <source>请至少勾选一名要导入的武将。</source>
        <translation>Please check at least one officer to import.</translation>
    </message>
    <message>
        <source>有武将还没有位置。请为它选择一个位置，或者取消勾选。</source>
        <translation>An officer does not have a slot yet. Please choose a slot for it, or uncheck it.</translation>
    </message>
    <message>
        <source>有两名武将都要导入到 %1。请为其中一名另选位置。</source>
        <translation>Two officers are both set to be imported to %1. Please choose another slot for one of them.</translation>
    </message>
    <message>
        <source>……另有 %1 名。</source>
        <translation>…and %1 more.</translation>
    </message>
    <message>
        <source>以下位置已有武将，导入会覆盖它们（可以撤销，保存前不会写入存档）：
</source>
        <translation>The following slots already hold officers, and the import will overwrite them (this can be undone; nothing is written to the file until you save):
</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>%1 的“%2”：武将 %3 → %4（一起导入）</source>
        <translation>“%2” of %1: officer %3 → %4 (imported together)</translation>
    </message>
    <message>
        <source>%1 的“%2”：原文件中的武将 %3 没有一起导入，改为“无”</source>
        <translation>“%2” of %1: officer %3 of the original file is not being imported, so this is set to “None”</translation>
    </message>
    <message>
        <source>本档 %1 的“%2”：武将 %3 将是导入的 %4</source>
        <translation>“%2” of %1 in this file: officer %3 will be the imported %4</translation>
    </message>
</context>
<context>
    <name>OfficerCsv</name>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>第 %1 行“%2”列：%3</source>
        <translation>Line %1, column “%2”: %3</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>\x00 会截断读音</source>
        <translation>\x00 would cut off the reading</translation>
    </message>
    <message>
        <source>“\”后应是“\”或“x”加两位十六进制数</source>
        <translation>“\” must be followed by “\” or by “x” and two hexadecimal digits</translation>
    </message>
    <message>
        <source>读音不能换行，也不能有空字符</source>
        <translation>the reading cannot contain line breaks or null characters</translation>
    </message>
    <message>
        <source>“%1”没有 GBK 编码</source>
        <translation>“%1” has no GBK encoding</translation>
    </message>
    <message>
        <source>请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。</source>
        <translatorcomment>Begins with a blank: it always follows another sentence.</translatorcomment>
        <translation> Please save it in your spreadsheet program in the “CSV UTF-8” format, then import it again.</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 Shift-JIS）保存的，也可能根本不是表格文件。</source>
        <translation>The file is not text encoded in UTF-8, GBK, or UTF-16 with a byte order mark: it may have been saved in another encoding (such as Japanese Shift-JIS), or it may not be a spreadsheet file at all.</translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-16 编码，内容却不是有效的 UTF-16。</source>
        <translation>The start of the file says it is encoded in UTF-16, but its contents are not valid UTF-16.</translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。</source>
        <translation>The start of the file says it is encoded in UTF-8, but it contains bytes that are not valid UTF-8.</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节</source>
        <translation>is %1 bytes; the maximum is %2 bytes</translation>
    </message>
    <message>
        <source>“%1”应为 1（有此技能）或空白</source>
        <translation>“%1” should be 1 (has this skill) or blank</translation>
    </message>
    <message>
        <source>文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。请重新导出或重新保存后再导入。</source>
        <translation>The file ends in the middle of this line (every line should end with a line break), so the file is incomplete. Please export or save it again, then import it.</translation>
    </message>
    <message>
        <source>文件是空的，没有标题行。</source>
        <translation>The file is empty; it has no header row.</translation>
    </message>
    <message>
        <source>“%1”列出现了不止一次。</source>
        <translation>The column “%1” appears more than once.</translation>
    </message>
    <message>
        <source>有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。</source>
        <translation>This line has %1 cell(s), but the header row has %2; the line is incomplete, or it has extra or missing separators.</translation>
    </message>
    <message>
        <source>第 %1 格所在的列没有列名。</source>
        <translation>The column of cell %1 has no name.</translation>
    </message>
    <message>
        <source>无法导入“%1”：%2</source>
        <translation>Could not import “%1”: %2</translation>
    </message>
    <message>
        <source>无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。</source>
        <translation>Could not export to “%1”: %2 The file was not written; the existing file (if any) was not changed.</translation>
    </message>
    <message>
        <source>文件里没有武将。</source>
        <translation>The file contains no officers.</translation>
    </message>
    <message>
        <source>文件里有 %1 名武将；导入到选中的武将时文件里只能有一名。</source>
        <translation>The file contains %1 officers; to import into the selected officer, it must contain only one.</translation>
    </message>
    <message>
        <source>缺少“编号”列，不知道每行是哪一名武将。</source>
        <translation>The “No.” column is missing, so there is no way to tell which officer each row is for.</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 的武将编号</source>
        <translation>should be an officer number from %1 to %2</translation>
    </message>
    <message>
        <source>与第 %1 行是同一名武将</source>
        <translation>is the same officer as line %1</translation>
    </message>
</context>
<context>
    <name>OfficerFile</name>
    <message>
        <source>文件“%1”只有 %2 字节，不足 %3 字节，不是完整的新武将登陆文件。</source>
        <translation>The file “%1” is only %2 bytes, less than %3 bytes, so it is not a complete new officer file.</translation>
    </message>
    <message>
        <source>武将 %1 的“%2”中的“%3”无法写入游戏的文件：游戏的字库里没有对应的字。</source>
        <translation>“%3” in “%2” of officer %1 cannot be written to the game&apos;s file: the game&apos;s font does not have this character.</translation>
    </message>
    <message>
        <source>请选择游戏的 TPERSON.S10 文件。</source>
        <translation>Please choose the game&apos;s TPERSON.S10 file.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2%3</source>
        <translation>Could not open the file “%1”: %2 %3</translation>
    </message>
    <message>
        <source>文件和备份都未改动。</source>
        <translation>Neither the file nor the backup was changed.</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2%3</source>
        <translation>Could not save the file “%1”: %2 %3</translation>
    </message>
    <message>
        <source>文件“%1”在打开之后被其他程序截短了，现在只有 %2 字节。请关闭正在写它的程序（例如游戏）后再保存。%3</source>
        <translation>After the file “%1” was opened, another program shortened it; it is now only %2 bytes. Please close the program that is writing to it (such as the game), then save again. %3</translation>
    </message>
    <message>
        <source>%1文件未保存；文件和备份都未改动。</source>
        <translation>%1 The file was not saved; neither the file nor the backup was changed.</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2请换用别的字后再保存。%3</source>
        <translation>Could not save the file “%1”: %2 Please use other characters, then save again. %3</translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2文件“%3”和原来的备份都未改动。</source>
        <translation>Could not write the backup “%1”: %2 The file “%3” and the previous backup were not changed.</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2文件未改动，备份“%3”是它的完整副本。</source>
        <translation>Could not save the file “%1”: %2 The file was not changed; the backup “%3” is a complete copy of it.</translation>
    </message>
    <message>
        <source>保存文件“%1”时，其他程序（例如游戏）同时写入了它，它写入的内容没能放回文件：%2文件现在是编辑器保存的内容，备份“%3”是双方写入之前的内容。</source>
        <translation>While the file “%1” was being saved, another program (such as the game) wrote to it at the same time, and what that program wrote could not be put back into the file: %2 The file now holds what the editor saved, and the backup “%3” holds the contents from before either of them wrote to it.</translation>
    </message>
</context>
<context>
    <name>OfficerList</name>
    <message>
        <source>查找条件请输入整数，例如 80；留空表示不按这一项查找。</source>
        <translation>Please enter whole numbers as search values, such as 80. Leave a box blank to not search by it.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard changes</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>武将编号 %1 不在 %2 到 %3 之间，未作修改。</source>
        <translation>Officer number %1 is not between %2 and %3; nothing was changed.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>请输入 0 到 65535 之间的整数，可以留空表示不改动。</source>
        <translation>Please enter a whole number from 0 to 65535, or leave it blank to keep the current value.</translation>
    </message>
    <message>
        <source>数值 %1 超出范围，应在 0 到 65535 之间。</source>
        <translation>The value %1 is out of range; it must be from 0 to 65535.</translation>
    </message>
    <message>
        <source>“%1”中不能有换行。</source>
        <translation>“%1” cannot contain line breaks.</translation>
    </message>
    <message>
        <source>请删去换行后重新导入。</source>
        <translation>Please remove the line breaks, then import again.</translation>
    </message>
    <message>
        <source>请删去换行后再确认修改。</source>
        <translation>Please remove the line breaks, then apply the changes again.</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后重新导入。</source>
        <translation>“%2” in “%1” cannot be written to the game&apos;s file: the game&apos;s font does not have this character. Please use other characters, then import again.</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后再确认修改。</source>
        <translation>“%2” in “%1” cannot be written to the game&apos;s file: the game&apos;s font does not have this character. Please use other characters, then apply the changes again.</translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后重新导入。</source>
        <translation>“%1” contains characters that GBK cannot represent. Please remove them, then import again.</translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后再确认修改。</source>
        <translation>“%1” contains characters that GBK cannot represent. Please remove them, then apply the changes again.</translation>
    </message>
</context>
<context>
    <name>RegistryInstallDir</name>
    <message>
        <source>三国志X的注册表安装路径无法读取，请手动选择安装目录。</source>
        <translation>The Romance of the Three Kingdoms X installation path could not be read from the registry. Please choose the installation folder manually.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>特殊%1</source>
        <translation>Special %1</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>它是一个文件夹，不是普通文件。</source>
        <translation>It is a folder, not a regular file.</translation>
    </message>
    <message>
        <source>它是一个命名管道（FIFO），不是普通文件。</source>
        <translation>It is a named pipe (FIFO), not a regular file.</translation>
    </message>
    <message>
        <source>它是一个设备，不是普通文件。</source>
        <translation>It is a device, not a regular file.</translation>
    </message>
    <message>
        <source>它是一个套接字，不是普通文件。</source>
        <translation>It is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>它是一个特殊文件，不是普通文件。</source>
        <translation>It is a special file, not a regular file.</translation>
    </message>
    <message>
        <source>它有 %1 字节，超过了 %2 字节的上限。</source>
        <translation>It is %1 bytes, which exceeds the limit of %2 bytes.</translation>
    </message>
    <message>
        <source>磁盘空间不足。请腾出一些空间后再试。</source>
        <translation>There is not enough disk space. Please free up some space and try again.</translation>
    </message>
    <message>
        <source>磁盘空间不足（超出了磁盘配额）。请腾出一些空间后再试。</source>
        <translation>There is not enough disk space (the disk quota has been exceeded). Please free up some space and try again.</translation>
    </message>
    <message>
        <source>文件超过了这个磁盘允许的大小。</source>
        <translation>The file is larger than this disk allows.</translation>
    </message>
    <message>
        <source>没有权限。请检查文件和所在文件夹的权限。</source>
        <translation>Permission denied. Please check the permissions of the file and of the folder it is in.</translation>
    </message>
    <message>
        <source>操作不被允许。请检查文件和所在文件夹的权限，以及文件是否被设为不可更改。</source>
        <translation>The operation is not permitted. Please check the permissions of the file and of the folder it is in, and whether the file has been made immutable.</translation>
    </message>
    <message>
        <source>所在的文件系统是只读的。请以可写方式挂载该磁盘，或把文件复制到可写的位置。</source>
        <translation>The file system is read-only. Please mount the disk with write access, or copy the file to a writable location.</translation>
    </message>
    <message>
        <source>这是一个文件夹。请把它移走或改名后再试。</source>
        <translation>This is a folder. Please move or rename it, then try again.</translation>
    </message>
    <message>
        <source>文件或文件夹不存在。请检查它是否被移动、改名或删除。</source>
        <translation>The file or folder does not exist. Please check whether it has been moved, renamed, or deleted.</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹。请检查文件的位置。</source>
        <translation>Part of the path is not a folder. Please check the location of the file.</translation>
    </message>
    <message>
        <source>已有同名的文件或文件夹。请把它移走或改名后再试。</source>
        <translation>A file or folder with the same name already exists. Please move or rename it, then try again.</translation>
    </message>
    <message>
        <source>文件夹不是空的。</source>
        <translation>The folder is not empty.</translation>
    </message>
    <message>
        <source>读写磁盘时出错。请检查磁盘或存储设备是否正常连接。</source>
        <translation>An error occurred while reading from or writing to the disk. Please check that the disk or storage device is properly connected.</translation>
    </message>
    <message>
        <source>文件正被占用。请关闭正在使用它的程序后再试。</source>
        <translation>The file is in use. Please close the program that is using it, then try again.</translation>
    </message>
    <message>
        <source>文件或磁盘正被占用。请关闭正在使用它的程序后再试。</source>
        <translation>The file or disk is in use. Please close the program that is using it, then try again.</translation>
    </message>
    <message>
        <source>文件暂时无法使用。请稍后再试。</source>
        <translation>The file is temporarily unavailable. Please try again later.</translation>
    </message>
    <message>
        <source>操作被中断了。请再试一次。</source>
        <translation>The operation was interrupted. Please try again.</translation>
    </message>
    <message>
        <source>打开的文件太多。请关闭一些程序后再试。</source>
        <translation>Too many files are open. Please close some programs, then try again.</translation>
    </message>
    <message>
        <source>系统打开的文件太多。请关闭一些程序后再试。</source>
        <translation>The system has too many files open. Please close some programs, then try again.</translation>
    </message>
    <message>
        <source>文件名或路径太长。请把文件放到路径短一些的文件夹里。</source>
        <translation>The file name or path is too long. Please move the file to a folder with a shorter path.</translation>
    </message>
    <message>
        <source>符号链接层数太多或形成了循环。请检查路径中的符号链接。</source>
        <translation>There are too many levels of symbolic links, or the links form a loop. Please check the symbolic links in the path.</translation>
    </message>
    <message>
        <source>文件跨越了不同的磁盘或文件系统。请把文件放在一个普通的文件夹里再试。</source>
        <translation>The operation would cross different disks or file systems. Please put the file in a regular folder, then try again.</translation>
    </message>
    <message>
        <source>文件夹中的链接太多。</source>
        <translation>The folder contains too many links.</translation>
    </message>
    <message>
        <source>设备不可用。请检查磁盘是否仍然连接。</source>
        <translation>The device is not available. Please check that the disk is still connected.</translation>
    </message>
    <message>
        <source>内存不足。请关闭一些程序后再试。</source>
        <translation>There is not enough memory. Please close some programs, then try again.</translation>
    </message>
    <message>
        <source>网络文件系统上的文件已失效。请重新挂载该网络磁盘，或重新打开文件。</source>
        <translation>The file on the network file system is no longer valid. Please remount the network drive, or open the file again.</translation>
    </message>
    <message>
        <source>访问磁盘或网络超时。请检查网络磁盘的连接后再试。</source>
        <translation>Accessing the disk or network timed out. Please check the connection to the network drive, then try again.</translation>
    </message>
    <message>
        <source>网络磁盘所在的主机无法访问。请检查网络连接。</source>
        <translation>The host of the network drive cannot be reached. Please check your network connection.</translation>
    </message>
    <message>
        <source>网络不可用。请检查网络连接后再试。</source>
        <translation>The network is unavailable. Please check your network connection, then try again.</translation>
    </message>
    <message>
        <source>与网络磁盘的连接中断了。请检查网络连接后再试。</source>
        <translation>The connection to the network drive was lost. Please check your network connection, then try again.</translation>
    </message>
    <message>
        <source>网络磁盘未连接。请重新连接后再试。</source>
        <translation>The network drive is not connected. Please reconnect it, then try again.</translation>
    </message>
    <message>
        <source>系统无法为文件加锁。请稍后再试。</source>
        <translation>The system could not lock the file. Please try again later.</translation>
    </message>
    <message>
        <source>文件名含有这个磁盘不接受的字符。请给文件或文件夹换一个名字。</source>
        <translation>The file name contains characters that this disk does not accept. Please give the file or folder a different name.</translation>
    </message>
    <message>
        <source>文件名或操作不被这个磁盘接受。请给文件换一个名字，或把它放到普通的文件夹里。</source>
        <translation>This disk does not accept the file name or the operation. Please give the file a different name, or put it in a regular folder.</translation>
    </message>
    <message>
        <source>这个磁盘不支持所需的操作。请把文件放到普通的本地磁盘上。</source>
        <translation>This disk does not support the required operation. Please put the file on a regular local disk.</translation>
    </message>
    <message>
        <source>文件太大，无法处理。</source>
        <translation>The file is too large to process.</translation>
    </message>
    <message>
        <source>程序内部的文件句柄无效。请再试一次。</source>
        <translation>The program&apos;s internal file handle is invalid. Please try again.</translation>
    </message>
    <message>
        <source>程序内部出错。请再试一次。</source>
        <translation>An internal error occurred in the program. Please try again.</translation>
    </message>
    <message>
        <source>操作被取消了。</source>
        <translation>The operation was canceled.</translation>
    </message>
    <message>
        <source>磁盘上的文件系统已损坏。请检查并修复该磁盘。</source>
        <translation>The file system on the disk is damaged. Please check and repair the disk.</translation>
    </message>
    <message>
        <source>驱动器中没有介质。请插入磁盘后再试。</source>
        <translation>There is no medium in the drive. Please insert a disk, then try again.</translation>
    </message>
    <message>
        <source>远程读写出错。请检查网络磁盘后再试。</source>
        <translation>A remote read or write error occurred. Please check the network drive, then try again.</translation>
    </message>
    <message>
        <source>发生了未预料的系统错误（错误号 %1）。请再试一次；如果仍然失败，请把这个错误号告诉开发者。</source>
        <translation>An unexpected system error occurred (error number %1). Please try again; if it still fails, please report this error number to the developers.</translation>
    </message>
    <message>
        <source>文件名或它所在文件夹的名字不是有效的 UTF-8 编码（也许是从 Windows 复制来的 GBK 名字），所以无法按这个名字找到它。请把文件夹或文件改成 UTF-8 的名字（例如在文件管理器中重命名），或者以正确的字符集重新挂载该磁盘（例如 mount 的 iocharset=utf8 选项）。</source>
        <translation>The name of the file or of a folder it is in is not valid UTF-8 (it may be a GBK name copied from Windows), so the file cannot be found by this name. Please rename the folder or file to a UTF-8 name (for example, in your file manager), or remount the disk with the correct character set (for example, with the iocharset=utf8 option of mount).</translation>
    </message>
    <message>
        <source>另一个程序（也许是本编辑器的另一个窗口）正在保存这个文件。请等它保存完，再保存一次。</source>
        <translation>Another program (perhaps another window of this editor) is saving this file. Please wait until it has finished, then save again.</translation>
    </message>
    <message>
        <source>它超过了 %1 字节的上限。</source>
        <translation>It exceeds the limit of %1 bytes.</translation>
    </message>
    <message>
        <source>它是一个符号链接，指向的文件不存在。</source>
        <translation>It is a symbolic link to a file that does not exist.</translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>农业</source>
        <translation>Farming</translation>
    </message>
    <message>
        <source>商业</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <source>技术</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>治安</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>征兵</source>
        <translation>Conscription</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>突击</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>Fire Arrows</translation>
    </message>
    <message>
        <source>一齐</source>
        <translation>Volley</translation>
    </message>
    <message>
        <source>镇静</source>
        <translation>Calm</translation>
    </message>
    <message>
        <source>鼓舞</source>
        <translation>Inspire</translation>
    </message>
    <message>
        <source>奇袭</source>
        <translation>Ambush</translation>
    </message>
    <message>
        <source>隐密</source>
        <translation>Stealth</translation>
    </message>
    <message>
        <source>同讨</source>
        <translation>Joint Attack</translation>
    </message>
    <message>
        <source>足止</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>引诱</source>
        <translation>Lure</translation>
    </message>
    <message>
        <source>混乱</source>
        <translation>Confuse</translation>
    </message>
    <message>
        <source>天文</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>地理</source>
        <translation>Geography</translation>
    </message>
    <message>
        <source>石阵</source>
        <translation>Stone Maze</translation>
    </message>
    <message>
        <source>回复</source>
        <translation>Heal</translation>
    </message>
    <message>
        <source>气合</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>气炎</source>
        <translation>Fury</translation>
    </message>
    <message>
        <source>受返</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>弹返</source>
        <translation>Parry</translation>
    </message>
    <message>
        <source>三段</source>
        <translation>Triple Strike</translation>
    </message>
    <message>
        <source>螺旋</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>威压</source>
        <translation>Intimidate</translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation>Rebut</translation>
    </message>
    <message>
        <source>反论</source>
        <translation>Refute</translation>
    </message>
    <message>
        <source>扬足</source>
        <translation>Nitpick</translation>
    </message>
    <message>
        <source>论破</source>
        <translation>Confute</translation>
    </message>
    <message>
        <source>挑拨</source>
        <translation>Provoke</translation>
    </message>
    <message>
        <source>面骂</source>
        <translation>Insult</translation>
    </message>
    <message>
        <source>军师</source>
        <translation>Advisor</translation>
    </message>
    <message>
        <source>名士</source>
        <translation>Notable</translation>
    </message>
    <message>
        <source>提督</source>
        <translation>Admiral</translation>
    </message>
    <message>
        <source>间谍</source>
        <translation>Spy</translation>
    </message>
    <message>
        <source>酒豪</source>
        <translation>Drinker</translation>
    </message>
    <message>
        <source>医者</source>
        <translation>Physician</translation>
    </message>
    <message>
        <source>仙人</source>
        <translation>Hermit</translation>
    </message>
</context>
<context>
    <name>TForm_Help</name>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>欢迎您使用</source>
        <translation>Welcome to</translation>
    </message>
    <message>
        <source>本程序由</source>
        <translation>Made by</translation>
    </message>
    <message>
        <source>羽毛笔</source>
        <translation>Quill</translation>
    </message>
    <message>
        <source>社区出品</source>
        <translation>community</translation>
    </message>
    <message>
        <source>同时发布：样例游戏生成工具</source>
        <translation>Also: a sample game generator</translation>
    </message>
    <message>
        <source>使用提示：</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>1、登录武将文件为  我的文档\Koei\San10\TPrsn\TPERSON.S10       </source>
        <translation>1. Officer file: My Documents\Koei\San10\TPrsn\TPERSON.S10</translation>
    </message>
    <message>
        <source>2、可用中文输入姓名和列传，登录器将自动转换成日文        </source>
        <translation>2. Names and biographies may be typed in Chinese</translation>
    </message>
    <message>
        <source>3、支持官方追加武将显示 </source>
        <translation>3. Official extra officers shown</translation>
    </message>
    <message>
        <source>4、修正了之前版本的诸多Bug           </source>
        <translation>4. Many earlier bugs fixed</translation>
    </message>
    <message>
        <source>。。。单击或按任意键进入修改。。。</source>
        <translation>... Click or press any key to start ...</translation>
    </message>
    <message>
        <source>更新版本下载以及建议、Bug 的提出    </source>
        <translation>For updates, suggestions and bug reports    </translation>
    </message>
    <message>
        <source>请到</source>
        <translation>visit</translation>
    </message>
    <message>
        <source>羽毛笔社区 Quillmark 说明文件 三国志X版</source>
        <translation>Quill community: Quillmark docs</translation>
    </message>
    <message>
        <source>感谢所有试用并提出建议的玩家</source>
        <translation>Thanks to all who tried it and helped</translation>
    </message>
    <message>
        <source>作者：羽毛笔社区 Quillmark 开发组</source>
        <translation>Author: Quill&apos;s Quillmark team</translation>
    </message>
    <message>
        <source>Wine 前缀：%1</source>
        <translation>Wine prefix: %1</translation>
    </message>
    <message>
        <source>自由软件：GNU GPL 3.0 或更新版本</source>
        <translation>Free software: GNU GPL 3.0 or later</translation>
    </message>
    <message>
        <source>Quillmark 是自由软件：您可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更新版本再发布和修改它。本程序不提供任何担保。许可证全文见随程序发布的 LICENSE 文件（Debian 软件包中为 /usr/share/common-licenses/GPL-3）。</source>
        <translation>Quillmark is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. This program comes with no warranty. The full text of the license is in the LICENSE file distributed with the program (in the Debian package, /usr/share/common-licenses/GPL-3).</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <comment>the release date&apos;s format (QDate::toString)</comment>
        <translation>MMMM d, yyyy</translation>
    </message>
</context>
<context>
    <name>TForm_InstallDir</name>
    <message>
        <source>选择三国志X的安装目录</source>
        <translation>Choose the Romance of the Three Kingdoms X installation folder</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法创建配置文件</source>
        <translation>Could not create the configuration file</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>统率</source>
        <translation>LDR</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>WAR</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>INT</translation>
    </message>
    <message>
        <source>政治</source>
        <translation>POL</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>CHR</translation>
    </message>
    <message>
        <source>输入一项或多项值以查找武将</source>
        <translation>Search by one or more values</translation>
    </message>
    <message>
        <source>声望</source>
        <translation>Fame</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>诞生年</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>登场年</source>
        <translation>Debut</translation>
    </message>
    <message>
        <source>死亡年</source>
        <translation>Dies</translation>
    </message>
    <message>
        <source>名声</source>
        <translation>Fame</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>物欲</source>
        <translation>Greed</translation>
    </message>
    <message>
        <source>信念</source>
        <translation>Belief</translation>
    </message>
    <message>
        <source>性格</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>饮酒</source>
        <translation>Drink</translation>
    </message>
    <message>
        <source>关心</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <source>父亲</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>母亲</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>配偶</source>
        <translation>Mate</translation>
    </message>
    <message>
        <source>相性</source>
        <translation>Affinity</translation>
    </message>
    <message>
        <source>姓</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>名</source>
        <translation>First</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>读音</source>
        <translation>Kana</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>传</source>
        <translatorcomment>A zero-width space: &quot;Bio&quot; above names the biography alone.</translatorcomment>
        <translation>​</translation>
    </message>
    <message>
        <source>农业</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>商业</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>技术</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>治安</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>征兵</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>突击</source>
        <translation>Rush</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>一齐</source>
        <translation>Volley</translation>
    </message>
    <message>
        <source>镇静</source>
        <translation>Calm</translation>
    </message>
    <message>
        <source>鼓舞</source>
        <translation>Rally</translation>
    </message>
    <message>
        <source>奇袭</source>
        <translation>Raid</translation>
    </message>
    <message>
        <source>隐密</source>
        <translation>Stealth</translation>
    </message>
    <message>
        <source>同讨</source>
        <translation>Joint</translation>
    </message>
    <message>
        <source>足止</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>引诱</source>
        <translation>Lure</translation>
    </message>
    <message>
        <source>混乱</source>
        <translation>Daze</translation>
    </message>
    <message>
        <source>天文</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>地理</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>石阵</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>回复</source>
        <translation>Heal</translation>
    </message>
    <message>
        <source>气合</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>气炎</source>
        <translation>Fury</translation>
    </message>
    <message>
        <source>受返</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>弹返</source>
        <translation>Parry</translation>
    </message>
    <message>
        <source>三段</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>螺旋</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>威压</source>
        <translation>Awe</translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation>Deny</translation>
    </message>
    <message>
        <source>反论</source>
        <translation>Refute</translation>
    </message>
    <message>
        <source>扬足</source>
        <translation>Carp</translation>
    </message>
    <message>
        <source>论破</source>
        <translation>Rout</translation>
    </message>
    <message>
        <source>挑拨</source>
        <translation>Goad</translation>
    </message>
    <message>
        <source>面骂</source>
        <translation>Insult</translation>
    </message>
    <message>
        <source>军师</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>名士</source>
        <translation>Elite</translation>
    </message>
    <message>
        <source>提督</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>间谍</source>
        <translation>Spy</translation>
    </message>
    <message>
        <source>酒豪</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>医者</source>
        <translation>Doc</translation>
    </message>
    <message>
        <source>仙人</source>
        <translation>Hermit</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>撤销修改</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>全部技能</source>
        <translation>All skills</translation>
    </message>
    <message>
        <source>能力全满</source>
        <translation>Max stats</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>设置路径(&amp;D)</source>
        <translation>Game fol&amp;der</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>打开新武将档(&amp;O)</source>
        <translation>&amp;Open officer file</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>保存新武将档(&amp;S)</source>
        <translation>&amp;Save officer file</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>导出武将(&amp;E)…</source>
        <translation>&amp;Export officers…</translation>
    </message>
    <message>
        <source>导入武将(&amp;I)…</source>
        <translation>&amp;Import officers…</translation>
    </message>
    <message>
        <source>从其他武将档导入(&amp;M)…</source>
        <translation>I&amp;mport from another officer file…</translation>
    </message>
    <message>
        <source>历史版本(&amp;H)…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>复制武将(&amp;C)</source>
        <translation>&amp;Copy officers</translation>
    </message>
    <message>
        <source>粘贴武将(&amp;P)</source>
        <translation>&amp;Paste officers</translation>
    </message>
    <message>
        <source>交换两名武将(&amp;W)</source>
        <translation>S&amp;wap two officers</translation>
    </message>
    <message>
        <source>清除武将(&amp;D)</source>
        <translation>C&amp;lear officers</translation>
    </message>
    <message>
        <source>选择三国志X安装目录(&amp;I)</source>
        <translation>Choose the Romance of the Three Kingdoms X &amp;installation folder</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>请先打开一个存档文件！</source>
        <translation>Please open a file first.</translation>
    </message>
    <message>
        <source>全部 %1 名</source>
        <translation>All officers (%1)</translation>
    </message>
    <message>
        <source>列表中的 %1 名</source>
        <translation>The officers in the list (%1)</translation>
    </message>
    <message>
        <source>选中的 %1</source>
        <translation>The selected officer, %1</translation>
    </message>
    <message>
        <source>选中的 %1 名</source>
        <translation>The selected officers (%1)</translation>
    </message>
    <message>
        <source>导出哪些武将？</source>
        <translation>Which officers do you want to export?</translation>
    </message>
    <message>
        <source>武将%1.csv</source>
        <translation>Officer %1.csv</translation>
    </message>
    <message>
        <source>新武将.csv</source>
        <translation>New officers.csv</translation>
    </message>
    <message>
        <source>按编号替换 %1</source>
        <translation>Replace officer %1 (same number)</translation>
    </message>
    <message>
        <source>替换选中的 %1</source>
        <translation>Replace the selected officer, %1</translation>
    </message>
    <message>
        <source>文件中有一名武将。要替换哪一名武将？替换后可以撤销，保存前不会写入存档。</source>
        <translation>The file contains one officer. Which officer should it replace? You can undo the replacement; nothing is written to the file until you save.</translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (*.S10);;所有文件 (*)</source>
        <translation>Romance of the Three Kingdoms X user officer files (*.S10);;All files (*)</translation>
    </message>
    <message>
        <source>请先在列表中选中要复制的武将。</source>
        <translation>Please first select the officers to copy in the list.</translation>
    </message>
    <message>
        <source>剪贴板中没有武将。请先在列表中复制武将，或在表格软件中复制带标题行的武将行。</source>
        <translation>There are no officers on the clipboard. Please copy officers in the list first, or copy officer rows together with the header row in a spreadsheet program.</translation>
    </message>
    <message>
        <source>请先在列表中选中要粘贴到的位置。</source>
        <translation>Please first select in the list where to paste.</translation>
    </message>
    <message>
        <source>从 %1 起放不下剪贴板中的 %2 名武将（最后一个编号是 %3）。</source>
        <translation>The %2 officers on the clipboard do not fit when pasting from %1 (the last number is %3).</translation>
    </message>
    <message>
        <source>剪贴板中有 %1 名武将，列表中选中了 %2 个位置。请选中同样多的位置，或只选中一个位置，从它起依次粘贴。</source>
        <translation>Officers on the clipboard: %1; slots selected in the list: %2. Please select the same number of slots, or select just one slot to paste into it and the slots after it.</translation>
    </message>
    <message>
        <source>请在列表中选中两名武将（按住 Ctrl 单击第二名），再交换。</source>
        <translation>Please select two officers in the list (hold down Ctrl and click the second one), then swap them.</translation>
    </message>
    <message>
        <source>请先在列表中选中要清除的武将。</source>
        <translation>Please first select the officers to clear in the list.</translation>
    </message>
    <message>
        <source>这就是正在编辑的武将档。要在本档中复制武将，请在列表中使用“复制武将”和“粘贴武将”。</source>
        <translation>This is the officer file you are editing. To copy officers within this file, use “Copy officers” and “Paste officers” in the list.</translation>
    </message>
    <message>
        <source>修改尚未保存，放弃这些修改吗？</source>
        <translation>Your changes have not been saved. Discard them?</translation>
    </message>
    <message>
        <source>仍然打开</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>继续修改</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>武将 %1 的修改尚未确认。要先确认这些修改吗？</source>
        <translation>The changes to officer %1 have not been applied. Apply them first?</translation>
    </message>
    <message>
        <source>请先在左边的列表中选择一名武将。</source>
        <translation>Please first select an officer in the list on the left.</translation>
    </message>
    <message>
        <source>Quillmark — 三国志X新武将编辑器</source>
        <translation>Quillmark — Romance of the Three Kingdoms X new officer editor</translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (TPERSON.S10)</source>
        <translation>Romance of the Three Kingdoms X user officer file (TPERSON.S10)</translation>
    </message>
    <message>
        <source>无法定位安装路径,可能无法显示头像!</source>
        <translation>The installation folder could not be found, so portraits may not be shown.</translation>
    </message>
    <message>
        <source>请先打开新武将登陆文件！</source>
        <translation>Please open the new officer file first.</translation>
    </message>
    <message>
        <source>文件“%1”已被其他程序（例如游戏）改动。要重新载入，显示文件现在的武将吗？</source>
        <translation>The file “%1” has been changed by another program (such as the game). Reload it to show the officers that are in the file now?</translation>
    </message>
    <message>
        <source>修改尚未保存，退出前保存吗？</source>
        <translation>Your changes have not been saved. Save them before exiting?</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow the system</translation>
    </message>
    <message>
        <source>无法保存设置：设置文件夹“%1”无法写入。语言没有改变。</source>
        <translation>Could not save the settings: the settings folder “%1” is not writable. The language was not changed.</translation>
    </message>
    <message>
        <source>界面语言将在重新启动 Quillmark 之后改变。</source>
        <translation>The interface language will change after you restart Quillmark.</translation>
    </message>
    <message>
        <source>最近打开(&amp;L)</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>文字(&amp;T)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>简体中文（转换）</source>
        <translation>Simplified Chinese (converted)</translation>
    </message>
    <message>
        <source>原文（游戏字形）</source>
        <translation>Original (the game&apos;s characters)</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>Save and switch</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>The file does not exist: %1</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>批量修改(&amp;B)…</source>
        <translation>Edit &amp;several officers…</translation>
    </message>
    <message>
        <source>请先在列表中选中要修改的武将（按住 Ctrl 或 Shift 可以选中多名）。</source>
        <translation>First select the officers to change in the list (hold Ctrl or Shift to select several).</translation>
    </message>
    <message>
        <source>导出全部头像…</source>
        <translation>Export all portraits…</translation>
    </message>
    <message>
        <source>这个历史版本已经不在了。</source>
        <translation>This history version is no longer there.</translation>
    </message>
</context>
<context>
    <name>TextLimit</name>
    <message>
        <source>“%1”无法写入游戏的文件（游戏的字库里没有对应的字），已略去。</source>
        <translation>“%1” cannot be written to the game&apos;s file (the game&apos;s font does not have this character), so it was left out.</translation>
    </message>
    <message>
        <source>“%1”无法存入武将档（GBK 中没有这个字），已略去。</source>
        <translation>“%1” cannot be stored in the officer file (GBK does not have this character), so it was left out.</translation>
    </message>
    <message>
        <source>“%1”最多 %2 字节，放不下的部分已略去。</source>
        <translation>“%1” can be at most %2 bytes; the part that did not fit was left out.</translation>
    </message>
    <message>
        <source>不能换行</source>
        <translation>cannot contain line breaks</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）</source>
        <translation>is %1 bytes; the maximum is %2 bytes (each Chinese character and each line break counts as 2 bytes)</translation>
    </message>
</context>
<context>
    <name>TfrmPic</name>
    <message>
        <source>frmPic</source>
        <translation>frmPic</translation>
    </message>
    <message>
        <source>转到</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>First</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Prev</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>新武将</source>
        <translation>New</translation>
    </message>
    <message>
        <source>追加武将</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>找不到头像文件</source>
        <translation>Portrait file not found</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>不要点了！没看到我没有编号吗？</source>
        <translation>Please stop clicking! This one has no number.</translation>
    </message>
    <message>
        <source>抗议</source>
        <translation>Objection</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>没有名为“%1”的技能。</source>
        <translation>There is no skill named “%1”.</translation>
    </message>
    <message>
        <source>技能写它的名字（如 农业），几项之间用逗号隔开。</source>
        <translation>Write a skill by its name (e.g. Farming), several separated by commas.</translation>
    </message>
    <message>
        <source>“%1”没有写出要增减的技能。</source>
        <translation>“%1” names no skill to give or take.</translation>
    </message>
    <message>
        <source>例如 +农业 给出农业，-农业 去掉农业。</source>
        <translation>For example +Farming gives Farming, -Farming takes it away.</translation>
    </message>
    <message>
        <source>文字一次只能改一名武将。</source>
        <translation>A text can be changed for one officer at a time.</translation>
    </message>
    <message>
        <source>由保存写入，不能直接修改。</source>
        <translation>Written by the save; it cannot be changed directly.</translation>
    </message>
    <message>
        <source>应为 1（有此技能）或 0（没有），而不是“%1”。</source>
        <translation>Should be 1 (has the skill) or 0 (has not), not “%1”.</translation>
    </message>
    <message>
        <source>请写 0 到 65535 之间的整数（全角数字也可以）。</source>
        <translation>Write a whole number from 0 to 65535 (full-width digits work too).</translation>
    </message>
    <message>
        <source>请填 0 到 65535 之间的整数后重新导入。</source>
        <translation>Enter a whole number from 0 to 65535 and import again.</translation>
    </message>
    <message>
        <source>“%1”不是可选的一项。</source>
        <translation>“%1” is not one of the options.</translation>
    </message>
    <message>
        <source>可选的有：%1，或序号 0 到 %2。</source>
        <translation>The options are: %1, or an index from 0 to %2.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>请写人物编号（0 到 %1）、名字或“无”。</source>
        <translation>Write a person’s number (0 to %1), a name or “None”.</translation>
    </message>
    <message>
        <source>人物编号 %1 不在 0 到 %2 之间。</source>
        <translation>Person number %1 is not between 0 and %2.</translation>
    </message>
    <message>
        <source>没有名为“%1”的人物。</source>
        <translation>There is no person named “%1”.</translation>
    </message>
    <message>
        <source>名为“%1”的人物不止一名（编号 %2）。</source>
        <translation>More than one person is named “%1” (numbers %2).</translation>
    </message>
    <message>
        <source>请写人物编号。</source>
        <translation>Write the person’s number.</translation>
    </message>
    <message>
        <source>%1的%2：%3</source>
        <translation>%2 of %1: %3</translation>
    </message>
    <message>
        <source>“%1”不是数值、选项或人物。</source>
        <translation>“%1” is not a number, an option or a person.</translation>
    </message>
    <message>
        <source>不能为空。</source>
        <translation>Must not be empty.</translation>
    </message>
    <message>
        <source>“%1”不是整数。</source>
        <translation>“%1” is not a whole number.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>未找到三国志X的安装目录。
</source>
        <translation>The Romance of the Three Kingdoms X installation folder was not found.
</translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。</source>
        <translation>The program&apos;s built-in encoding table could not be read, so the program cannot run.</translation>
    </message>
    <message>
        <source>Quillmark 的窗口需要桌面会话（X11 或 Wayland），但没有找到显示（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）；不开窗口时可用 quillmark-cli。
</source>
        <translation>Quillmark&apos;s window needs a desktop session (X11 or Wayland), but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); without a window, use quillmark-cli.
</translation>
    </message>
</context>
</TS>
