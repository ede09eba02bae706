<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>BatchEditDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>批量修改</source>
        <translation>一括変更</translation>
    </message>
    <message>
        <source>修改选中的 %1 名武将：%2
勾选要改的项目并填入新值；数值前加“+”或“-”表示增减（例如 +5）。</source>
        <translation>選択した %1 人の武将を変更します：%2
変更する項目にチェックを入れて新しい値を入力します。数値の前の「+」「-」は増減を表します（例：+5）。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>如 80、+5、-10</source>
        <translation>例：80、+5、-10</translation>
    </message>
    <message>
        <source>编号、姓名或“无”</source>
        <translation>番号、名前または「なし」</translation>
    </message>
    <message>
        <source>技能（勾选：给予；取消勾选：去掉；半选：不变）</source>
        <translation>特技（チェック：付ける／チェックなし：外す／中間：そのまま）</translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation>武将 / 項目</translation>
    </message>
    <message>
        <source>原来</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>修改后</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>还没有要修改的项目。</source>
        <translation>変更する項目がまだありません。</translation>
    </message>
    <message>
        <source>这些修改不会改变任何武将。</source>
        <translation>この変更で変わる武将はいません。</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>文件 [武将…]</source>
        <translation>ファイル [武将…]</translation>
    </message>
    <message>
        <source>文件 交换文件|- [武将…]</source>
        <translation>ファイル 交換ファイル|- [武将…]</translation>
    </message>
    <message>
        <source>文件 交换文件|-</source>
        <translation>ファイル 交換ファイル|-</translation>
    </message>
    <message>
        <source>文件 武将 项=值…</source>
        <translation>ファイル 武将 項目=値…</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>文件 来源武将 目标武将</source>
        <translation>ファイル 元の武将 先の武将</translation>
    </message>
    <message>
        <source>文件 武将 武将</source>
        <translation>ファイル 武将 武将</translation>
    </message>
    <message>
        <source>文件 另一个文件 武将[=目标]…</source>
        <translation>ファイル 別のファイル 武将[=先]…</translation>
    </message>
    <message>
        <source>文件 [另一个文件 | --bak | --generation N]</source>
        <translation>ファイル [別のファイル | --bak | --generation N]</translation>
    </message>
    <message>
        <source>--generation 后面应是历史版本的序号（1 是最新的一个）。</source>
        <translation>--generation の後には履歴の版の番号（1 が最新）を指定してください。</translation>
    </message>
    <message>
        <source>--text 后面应是 original（原文，游戏字形）或 simplified（简体中文，转换）。</source>
        <translation>--text の後には original（原文、ゲームの字形）または simplified（簡体字中国語、変換あり）を指定してください。</translation>
    </message>
    <message>
        <source>--format 后面应是 %1 或 tsv（只用于 show）。</source>
        <translation>--format の後には %1 または tsv（show のみ）を指定してください。</translation>
    </message>
    <message>
        <source>不认识的选项“%1”。</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>命令 %1 的参数应为：%2</source>
        <translation>コマンド %1 の引数は次のとおりです：%2</translation>
    </message>
    <message>
        <source>--bak 和 --generation 只用于 diff。</source>
        <translation>--bak と --generation は diff 専用です。</translation>
    </message>
    <message>
        <source>--format 只用于 show、export 和 import。</source>
        <translation>--format は show、export、import 専用です。</translation>
    </message>
    <message>
        <source>export 和 import 的 --format 应是 %1。</source>
        <translation>export と import の --format は %1 のいずれかです。</translation>
    </message>
    <message>
        <source>diff 要和一样东西比较：另一个文件、--bak 或 --generation N，只能选一个。</source>
        <translation>diff の比較相手は 1 つだけです：別のファイル、--bak、--generation N のいずれかを選んでください。</translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation>%1：%2
使い方は %1 --help を参照してください。
</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>“%1”不是“项=值”的形式。</source>
        <translation>「%1」は「項目=値」の形式ではありません。</translation>
    </message>
    <message>
        <source>没有名为“%1”的项；项写标签（如 武力）、字段名（如 Wuli）或技能名（如 农业）。</source>
        <translation>「%1」という項目はありません。項目はラベル（例：武力）、フィールド名（例：Wuli）または技能名（例：农业）で指定します。</translation>
    </message>
    <message>
        <source>“%1”由保存写入，不能直接修改。</source>
        <translation>「%1」は保存時に書き込まれるため、直接変更できません。</translation>
    </message>
    <message>
        <source>“%1”是文字，一次只能改一名武将。</source>
        <translation>「%1」は文字列なので、一度に 1 人の武将しか変更できません。</translation>
    </message>
    <message>
        <source>文件未保存，也未改动。再运行一次这条命令，就在文件现在的内容上修改；加上 --force 则用这里的修改覆盖其他程序的改动。</source>
        <translation>ファイルは保存も変更もされていません。このコマンドをもう一度実行すると、ファイルの現在の内容に対して変更します。--force を付けると、他のプログラムの変更をここでの変更で上書きします。</translation>
    </message>
    <message>
        <source>文件未保存，也未改动。确实要写入这个只读文件时，加上 --force 再运行一次（保存后它仍是只读的）。</source>
        <translation>ファイルは保存も変更もされていません。この読み取り専用ファイルに本当に書き込む場合は、--force を付けてもう一度実行してください（保存後も読み取り専用のままです）。</translation>
    </message>
    <message>
        <source>命令行上无法回答这个问题，什么也没有改动。确实要这样做时，加上 --force 再运行一次。</source>
        <translation>コマンドラインではこの質問に答えられないため、何も変更していません。本当に実行する場合は、--force を付けてもう一度実行してください。</translation>
    </message>
    <message>
        <source>不能导出到武将档“%1”本身：它会被表格覆盖。</source>
        <translation>武将ファイル「%1」自身にはエクスポートできません：表で上書きされてしまいます。</translation>
    </message>
    <message>
        <source>标准输入是终端，没有可导入的交换文件。请用管道或重定向把它传进来，例如 %1 import 文件 - &lt; 武将.csv。什么也没有改动。</source>
        <translation>標準入力が端末なので、インポートする交換ファイルがありません。パイプかリダイレクトで渡してください。例：%1 import ファイル - &lt; 武将.csv。何も変更していません。</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation>インポートを完了できませんでした。武将は変更されていません：
</translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation>
……ほかに %1 件のエラーがあります。</translation>
    </message>
    <message>
        <source>“%1”不是武将编号（%2 到 %3），也不是它们的范围或列表（如 650-659,700）。</source>
        <translation>「%1」は武将番号（%2～%3）でも、その範囲や一覧（例：650-659,700）でもありません。</translation>
    </message>
    <message>
        <source>
什么也没有改动。</source>
        <translation>
何も変更していません。</translation>
    </message>
    <message>
        <source>武将 %1 的各项与文件中的相同，文件未写入。</source>
        <translation>武将 %1 の各項目はファイルと同じなので、ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>已修改武将 %1。</source>
        <translation>武将 %1 を変更しました。</translation>
    </message>
    <message>
        <source>文件未写入。</source>
        <translation>ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>来源和目标是同一个位置 %1。</source>
        <translation>元と先が同じ位置 %1 です。</translation>
    </message>
    <message>
        <source>已把武将 %1 复制到 %2。</source>
        <translation>武将 %1 を %2 にコピーしました。</translation>
    </message>
    <message>
        <source>要交换的是两名不同的武将，这里两次都是 %1。</source>
        <translation>入れ替えるのは別々の 2 人の武将ですが、ここでは 2 回とも %1 です。</translation>
    </message>
    <message>
        <source>“%1”应为 武将 或 武将=目标，两者都是武将编号（%2 到 %3）。</source>
        <translation>「%1」は 武将 または 武将=先 の形で、どちらも武将番号（%2～%3）です。</translation>
    </message>
    <message>
        <source>同一名武将被列出了两次。</source>
        <translation>同じ武将が 2 回指定されています。</translation>
    </message>
    <message>
        <source>两名武将被指定到同一个目标。</source>
        <translation>2 人の武将が同じ先に指定されています。</translation>
    </message>
    <message>
        <source>另一个文件就是“%1”本身；在同一个文件中复制武将请用 copy。</source>
        <translation>別のファイルが「%1」自身です。同じファイル内で武将をコピーするには copy を使ってください。</translation>
    </message>
    <message>
        <source>已从“%1”带来 %2 名武将：%3。</source>
        <translation>「%1」から %2 人の武将を取り込みました：%3。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>目标位置上已有武将：%1。
什么也没有改动。确实要用带来的武将替换他们时，加上 --force 再运行一次。</source>
        <translation>先の位置にすでに武将がいます：%1。
何も変更していません。取り込む武将で置き換える場合は、--force を付けてもう一度実行してください。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between list items</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>“%1”还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。
</source>
        <translation>「%1」にはまだ履歴の版がありません：保存のたびに、ファイルの元の内容が履歴の版として残ります。
</translation>
    </message>
    <message>
        <source>与文件现在相同</source>
        <translation>現在のファイルと同じ</translation>
    </message>
    <message>
        <source>%1 名武将不同：%2</source>
        <translation>%1 人の武将が異なる：%2</translation>
    </message>
    <message>
        <source>没有第 %1 个历史版本：“%2”共有 %3 个。</source>
        <translation>履歴の版 %1 はありません：「%2」の版は %3 個です。</translation>
    </message>
    <message>
        <source>历史版本 %1（%2）</source>
        <translation>履歴の版 %1（%2）</translation>
    </message>
    <message>
        <source>从 %1 到 %2：
</source>
        <translation>%1 から %2 へ：
</translation>
    </message>
    <message>
        <source>已保存“%1”，保存前的内容在“%1.bak”。</source>
        <translation>「%1」を保存しました。保存前の内容は「%1.bak」にあります。</translation>
    </message>
    <message>
        <source>“%1”不是武将编号（%2 到 %3）。</source>
        <translation>「%1」は武将番号（%2～%3）ではありません。</translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。
</source>
        <translation>プログラム内蔵の文字コード対応表を読み込めないため、プログラムを実行できません。
</translation>
    </message>
    <message>
        <source>程序内部出错，命令中止。
</source>
        <translation>プログラム内部でエラーが発生したため、コマンドを中止しました。
</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1（不在选项中）</source>
        <translation>%1（選択肢にない値）</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>编号	姓名	统率	武力	智力	政治	魅力
</source>
        <translation>番号	姓名	統率	武力	知力	政治	魅力
</translation>
    </message>
    <message>
        <source>  %1：%2
</source>
        <translation>  %1：%2
</translation>
    </message>
    <message>
        <source>文件“%1”可以打开：%2 字节，%3 个武将位置（%4 到 %5），其中 %6 名已登录。
</source>
        <translation>ファイル「%1」は開けます：%2 バイト、武将の位置 %3 個（%4～%5）、うち %6 人が登録済み。
</translation>
    </message>
    <message>
        <source>  %1 %2（%3 个）：%4</source>
        <translation>  %1 %2（%3 個）：%4</translation>
    </message>
    <message>
        <source>按文件中的原文显示，每个字都能显示。
</source>
        <translation>ファイルの原文で表示しており、すべての字を表示できます。
</translation>
    </message>
    <message>
        <source>有 %1 处字节不是 Shift-JIS 的字，无法显示（显示为“�”）。保存不会改动它们，但修改所在的项会失去它们：
</source>
        <translation>%1 か所のバイトが Shift-JIS の字ではなく、表示できません（「�」と表示）。保存ではそのまま残りますが、その項目を変更すると失われます：
</translation>
    </message>
    <message>
        <source>没有显示为“? ”的字。
</source>
        <translation>「? 」と表示される字はありません。
</translation>
    </message>
    <message>
        <source>有 %1 个字是本程序无法显示的日文汉字，显示为“? ”。保存不会改动它们，但修改所在的项会失去它们：
</source>
        <translation>%1 個の字はこのプログラムで表示できない日本の漢字で、「? 」と表示されます。保存ではそのまま残りますが、その項目を変更すると失われます：
</translation>
    </message>
    <message>
        <source>export 头像 图片.png | import 头像 图片 | restore 头像</source>
        <translation>export 顔 画像.png | import 顔 画像 | restore 顔</translation>
    </message>
    <message>
        <source>export 文件夹</source>
        <translation>export フォルダー</translation>
    </message>
    <message>
        <source>没有给出命令（show、export、import、set、check、copy、swap、merge、history、diff、face 或 faces）。</source>
        <translation>コマンドが指定されていません（show、export、import、set、check、copy、swap、merge、history、diff、face または faces）。</translation>
    </message>
    <message>
        <source>不认识的命令“%1”（可用的命令：show、export、import、set、check、copy、swap、merge、history、diff、face、faces）。</source>
        <translation>不明なコマンド「%1」です（使えるコマンド：show、export、import、set、check、copy、swap、merge、history、diff、face、faces）。</translation>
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
        <translation>使い方：%1 [オプション] コマンド 引数…
Quillmark のコマンドライン版：ウィンドウを開かずに、三國志X の新武将ファイル（TPERSON.S10）を
表示、エクスポート、インポート、変更します。変更したファイルはウィンドウと同じように保存されます：
まず「ファイル.bak」としてバックアップし、それからファイル全体を置き換えます。

コマンド：
  show ファイル [武将…]
      武将を指定しないと全武将を一覧表示します：番号、姓名、統率、武力、知力、政治、魅力をタブ区切りで。
      武将番号（650～759）を指定すると、各武将のすべての項目を表示します。
      --format tsv は常に上の一覧（指定した武将のみ）を出力し、--format csv または json は武将
      （既定では全員）を交換ファイルの形式で標準出力に書き出します（スクリプト用）。
  export ファイル 交換ファイル [武将…]
      武将（既定では全 110 人）を交換ファイルにエクスポートします。ウィンドウの「エクスポート」と同じです。
      交換ファイルに - を指定すると標準出力に書き出します。置き換えるのは通常のファイルだけです：
      シンボリックリンクは残し、リンク先のファイルを置き換えます。名前付きパイプ、デバイス、
      フォルダー、存在しないファイルへのシンボリックリンクは拒否します。
      形式は拡張子で決まります：.json は JSON、それ以外（.csv）は CSV 表です。--format でも指定できます。
  import ファイル 交換ファイル
      交換ファイル（CSV または JSON、形式は上と同じ）から武将をインポートし、保存します。
      ウィンドウの「インポート」と同じです。交換ファイルに - を指定すると標準入力から読み込みます。
      名前付きパイプも使えます。
      ファイルにエラーが 1 つでもあれば何も変更しません。不明な列（または JSON のキー）は読み飛ばし、
      報告に列挙します。
  set ファイル 武将 項目=値…
      エディターの「変更を確定」と同じ規則で武将を変更します：どれか 1 つでも拒否されれば何も変更せず、
      そうでなければ保存します。
      武将は番号、範囲、またはコンマ区切りの一覧です（650、650-659、650-659,700）。複数の武将を
      まとめて変更し、その 1 人でも変更できない場合（増減後の値が範囲外）は誰も変更せず、その武将を示します。
      項目はラベルまたはフィールド名です（武力 または Wuli）。数値は整数（全角数字も可）で、
      符号付きなら増減です（武力=+5、智力=-10）。結果は 0～65535 でなければなりません。選択肢は
      その文字（簡体字、繁体字、英語、日本語のいずれも可）または番号（0 から）です。父、母、配偶者、
      相性は人物の番号、名前、または「なし」です。姓、名、字、読み、列伝は文字列で、一度に 1 人だけ変更できます。
      技能=农业,商业 はこれらの技能だけを残し（技能= ですべて外す）、技能=+农业 は追加、
      技能=-农业 は削除します。农业=1 または 农业=0 で技能を 1 つ追加または削除します。
  check ファイル
      ファイルを開けるか確認します。開ける場合は概要を示し、「? 」と表示される字を列挙します。
  copy ファイル 元の武将 先の武将
      武将を丸ごと（ゲーム独自のバイトも含めて）別の位置にコピーし、保存します。
  swap ファイル 武将 武将
      2 人の武将の位置を入れ替えて保存します。彼らを指す父、母、配偶者、相性も追随します。
  merge ファイル 別のファイル 武将[=先]…
      別の武将ファイルから武将を丸ごと取り込み、保存します。別のファイルは読むだけで、書き込みません。
      武将は別のファイルでの番号、先はこのファイルでの番号です。先を指定しないと、このファイルの
      空き位置（タイプが 255 で姓と名が空の位置）に順に入ります。一緒に取り込んだ武将どうしの関係は
      追随し、取り込まなかった武将への関係は「なし」になり、それぞれ列挙されます。
  history ファイル
      保存のたびに残された履歴の版を一覧表示します：番号（1 が最新）、日時、現在のファイルと異なる武将。
  diff ファイル 別のファイル | --bak | --generation N
      2 つの状態の違いを武将ごとに示します：項目、古い値 → 新しい値。diff A B は A から B へ、
      --bak と --generation N はバックアップまたは N 番目の履歴の版から現在のファイルへ。
      終了コードは diff(1) と同じです：0 同じ、1 違いあり、2 エラー。
  face export 顔 画像.png
      顔（顔番号 0～1593 または 2000～2049）を 64 × 80 の PNG に保存します。色はゲームとまったく同じです。
  faces export フォルダー
      すべての顔をフォルダー内の face-0000.png … face-2049.png に保存します。
  face import 顔 画像 [--crop 左,上,幅,高さ]
      この顔を画像（PNG、JPEG、BMP、GIF など）で置き換えます：画像を切り抜き（既定では中央の最大の
      64:80 の部分）、縮小して、色を顔のパレットの色に減らします。変更するのは顔ファイル内のこの顔だけで、
      先に「顔ファイル.bak」としてバックアップします。
      ゲームの元の顔は ~/.local/state/quillmark/faces/ に保管されます。
  face restore 顔
      顔をゲームの元の顔に復元します。置き換える前とバイト単位で同じになります。

オプション：
  -f, --force    保存前にファイルが他のプログラムに変更された、ファイルが読み取り専用、ファイルが
                 ウィンドウで開かれている、変更で「? 」と表示される字がファイルに書き込まれる、
                 copy や merge の先に武将がいる、といった場合でも続行します。これがないと、
                 これらの場合はすべて拒否されます。
  --text original | simplified
                 show、export、import、set での姓、名、字、列伝の文字：original は原文
                 （ゲームの字形、変換せず字も失わない、ゲームのフォントにある字だけ入力可）、
                 simplified は簡体字中国語（変換あり、既定）です。
  --format csv | json | tsv
                 export と import の交換ファイルの形式（csv または json）。指定しないと拡張子で決まります。
                 show の出力形式（上記参照）。
  --game フォルダー
                 face と faces で使うゲームのインストール先。指定しないとウィンドウと同じように探します
                 （レジストリ、次に記憶しているフォルダー）。
  --crop 左,上,幅,高さ
                 face import で使う画像の部分（ピクセル単位）。
  -h, --help     このヘルプを表示して終了します。
  -v, --version  バージョンを表示して終了します。

終了コード：0 完了、1 拒否（理由は標準エラー出力、ファイルは変更なし）、2 コマンドラインの誤り。
diff は除く（上記参照）。言語は LANGUAGE、LC_ALL、LC_MESSAGES、LANG に従います。ウィンドウで
言語を選んだ場合はその設定に従います。

例：
  %1 show TPERSON.S10 650
  %1 set TPERSON.S10 650 武力=99 性格=冷静 父亲=无 技能=农业,商业
  %1 set TPERSON.S10 650-659,700 武力=+5 技能=+农业
  %1 export TPERSON.S10 武将.csv
  %1 export TPERSON.S10 - 650 651 | less
  %1 show --format json TPERSON.S10 650
  %1 swap TPERSON.S10 650 655
  %1 merge TPERSON.S10 友人のTPERSON.S10 660=651 661 662
  %1 face import 2000 私の写真.jpg --crop 120,40,480,600
</translation>
    </message>
    <message>
        <source>已把头像 %1 导出为“%2”。</source>
        <translation>顔 %1 を「%2」にエクスポートしました。</translation>
    </message>
    <message>
        <source>导出中止：已导出 %1 个头像（共 %2 个）。</source>
        <translation>エクスポートを中止しました：%2 個のうち %1 個の顔をエクスポートしました。</translation>
    </message>
    <message>
        <source>已把 %1 个头像导出到“%2”。</source>
        <translation>%1 個の顔を「%2」にエクスポートしました。</translation>
    </message>
    <message>
        <source>已写入“%1”，写入前的内容在“%1.bak”。</source>
        <translation>「%1」に書き込みました。書き込み前の内容は「%1.bak」にあります。</translation>
    </message>
    <message>
        <source>已把头像 %1 换成“%2”。游戏原来的头像已留存，可用 face restore %1 恢复。</source>
        <translation>顔 %1 を「%2」に置き換えました。ゲームの元の顔は保管してあり、face restore %1 で復元できます。</translation>
    </message>
    <message>
        <source>头像 %1 已经是这张图片，头像文件未写入。</source>
        <translation>顔 %1 はすでにこの画像なので、顔ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>已把头像 %1 恢复为游戏原来的头像。</source>
        <translation>顔 %1 をゲームの元の顔に復元しました。</translation>
    </message>
    <message>
        <source>头像 %1 已经是游戏原来的头像，头像文件未写入。</source>
        <translation>顔 %1 はすでにゲームの元の顔なので、顔ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>未找到三国志X的安装目录。请用 --game 目录 指定它，例如 %1 --game ~/.wine/drive_c/Koei/San10 faces export 头像。</source>
        <translation>三國志Xのインストール先が見つかりません。--game フォルダー で指定してください。例：%1 --game ~/.wine/drive_c/Koei/San10 faces export 顔。</translation>
    </message>
    <message>
        <source>游戏的安装目录“%1”不存在或不是文件夹。</source>
        <translation>ゲームのインストール先「%1」は存在しないか、フォルダーではありません。</translation>
    </message>
    <message>
        <source>--game 后面应是游戏的安装目录。</source>
        <translation>--game の後にはゲームのインストール先を指定してください。</translation>
    </message>
    <message>
        <source>--crop 后面应是 左,上,宽,高 四个整数（像素，宽和高至少为 1），例如 --crop 100,50,640,800。</source>
        <translation>--crop の後には 左,上,幅,高さ の 4 つの整数（ピクセル単位、幅と高さは 1 以上）を指定してください。例：--crop 100,50,640,800。</translation>
    </message>
    <message>
        <source>--game 和 --crop 只用于 face 和 faces。</source>
        <translation>--game と --crop は face と faces 専用です。</translation>
    </message>
    <message>
        <source>命令 faces 的参数应为：export 文件夹</source>
        <translation>コマンド faces の引数は次のとおりです：export フォルダー</translation>
    </message>
    <message>
        <source>命令 face 的参数应为：export 头像 图片.png、import 头像 图片 或 restore 头像</source>
        <translation>コマンド face の引数は次のとおりです：export 顔 画像.png、import 顔 画像 または restore 顔</translation>
    </message>
    <message>
        <source>“%1”不是头像编号（0 到 1593，或 2000 到 2049）。</source>
        <translation>「%1」は顔番号（0～1593、または 2000～2049）ではありません。</translation>
    </message>
    <message>
        <source>--crop 只用于 face import。</source>
        <translation>--crop は face import 専用です。</translation>
    </message>
    <message>
        <source>头像命令需要的模块 quillmark-cli-faces.so 没有找到或无法载入（查找了：%1）。请重新安装 Quillmark。什么也没有改动。
</source>
        <translation>顔コマンドに必要なモジュール quillmark-cli-faces.so が見つからないか、読み込めません（探した場所：%1）。Quillmark を再インストールしてください。何も変更していません。
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillmark：三国志X新武将档（TPERSON.S10）编辑器</source>
        <translation>Quillmark：三國志X 新武将ファイル（TPERSON.S10）エディター</translation>
    </message>
    <message>
        <source>打印程序找到的三国志X安装目录后退出（找不到时退出码为 1）。</source>
        <translation>プログラムが見つけた三國志Xのインストール先を表示して終了します（見つからない場合の終了コードは 1）。</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>启动后打开的新武将档，如 TPERSON.S10。</source>
        <translation>起動時に開く新武将ファイル（TPERSON.S10 など）。</translation>
    </message>
    <message>
        <source>[文件]</source>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>一次只能打开一个文件。</source>
        <translation>一度に開けるファイルは1つだけです。</translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation>%1：%2
使い方は %1 --help を参照してください。
</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>无（%1）</source>
        <translation>なし（%1）</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>没有不同。
</source>
        <translation>相違はありません。
</translation>
    </message>
    <message>
        <source>  %1：%2 → %3
</source>
        <translation>  %1：%2 → %3
</translation>
    </message>
    <message>
        <source>  （游戏自己的字节不同）
</source>
        <translation>  （ゲーム固有のバイトが異なります）
</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>比较武将</source>
        <translation>武将の比較</translation>
    </message>
    <message>
        <source>较早：</source>
        <translation>古い方：</translation>
    </message>
    <message>
        <source>→ 较新：</source>
        <translation>→ 新しい方：</translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation>武将 / 項目</translation>
    </message>
    <message>
        <source>较早</source>
        <translation>古い方</translation>
    </message>
    <message>
        <source>较新</source>
        <translation>新しい方</translation>
    </message>
    <message>
        <source>恢复选中的武将</source>
        <translation>選択した武将を復元</translation>
    </message>
    <message>
        <source>全部恢复</source>
        <translation>すべて復元</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>（游戏自己的字节不同）</source>
        <translation>（ゲーム固有のバイトが異なります）</translation>
    </message>
    <message>
        <source>“%1”与“%2”没有不同。</source>
        <translation>「%1」と「%2」に相違はありません。</translation>
    </message>
    <message>
        <source>%1 名武将不同。勾选的武将会按“%2”恢复到编辑器中。</source>
        <translation>%1 人の武将が異なります。チェックを付けた武将は「%2」の内容でエディターに復元されます。</translation>
    </message>
    <message>
        <source>请先勾选要恢复的武将。</source>
        <translation>復元する武将にチェックを付けてください。</translation>
    </message>
</context>
<context>
    <name>ComparePlan</name>
    <message>
        <source>“%1”不是完整的武将档。</source>
        <translation>「%1」は完全な武将ファイルではありません。</translation>
    </message>
    <message>
        <source>编辑器中的武将</source>
        <translation>エディター内の武将</translation>
    </message>
    <message>
        <source>磁盘上的文件</source>
        <translation>ディスク上のファイル</translation>
    </message>
    <message>
        <source>备份（.bak）</source>
        <translation>バックアップ（.bak）</translation>
    </message>
    <message>
        <source>历史版本 %1</source>
        <translation>履歴 %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>与编辑器中的武将相同</source>
        <translation>エディター内の武将と同じ</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>第 %1 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。</source>
        <translation>%1 行目：引用符で始まるセルがファイルの末尾まで閉じられていません。ファイルがこの行の途中で切れている可能性があります。</translation>
    </message>
    <message>
        <source>第 %1 行：引号结束后应是分隔符或换行。</source>
        <translation>%1 行目：引用符を閉じた後には区切り文字か改行が必要です。</translation>
    </message>
    <message>
        <source>第 %1 行：未加引号的格子里有引号。</source>
        <translation>%1 行目：引用符で囲まれていないセルの中に引用符があります。</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation>インポートを完了できませんでした。武将は変更されていません：
</translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation>
……ほかに %1 件のエラーがあります。</translation>
    </message>
    <message>
        <source>已导入文件中的 %1 名武将，其中 %2 名有改动：</source>
        <translation>ファイル内の %1 人の武将をインポートしました。そのうち %2 人に変更があります：</translation>
    </message>
    <message>
        <source>
……另有 %1 名。</source>
        <translation>
……ほかに %1 人。</translation>
    </message>
    <message>
        <source>
导入可以撤销，保存前不会写入存档。</source>
        <translation>
インポートは元に戻せます。保存するまでファイルには書き込まれません。</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。打开其他文件会丢失这些修改。</source>
        <translation>確定した変更がまだ保存されていません。別のファイルを開くと、これらの変更は失われます。</translation>
    </message>
    <message>
        <source>文件“%1”已在另一个 Quillmark 窗口中打开。

两个窗口都修改并保存它时，后保存的一方会被告知文件已被改动，只能在覆盖对方的修改和放弃自己的修改之间选择。最好只在一个窗口中编辑它。

仍要在这里打开吗？</source>
        <translation>ファイル「%1」は、すでに別の Quillmark ウィンドウで開かれています。

両方のウィンドウで変更して保存すると、後から保存する側にはファイルが変更されたことが通知され、相手の変更を上書きするか、自分の変更を破棄するかのどちらかを選ぶことになります。編集は1つのウィンドウだけで行うことをお勧めします。

それでもここで開きますか？</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。重新载入会丢失这些修改。</source>
        <translation>確定した変更がまだ保存されていません。再読み込みすると、これらの変更は失われます。</translation>
    </message>
    <message>
        <source>文件“%1”在载入或上次保存之后被其他程序（例如游戏）改动了。

覆盖：用编辑器里的武将覆盖文件里的武将（其他程序的改动会丢失）；
重新载入：读入文件现在的内容（编辑器里未保存的修改会丢失）；
取消：不保存，什么也不改。</source>
        <translation>ファイル「%1」は、読み込み後または前回の保存後に、他のプログラム（ゲームなど）によって変更されました。

上書き：ファイル内の武将をエディター内の武将で上書きします（他のプログラムによる変更は失われます）。
再読み込み：ファイルの現在の内容を読み込みます（エディター内の未保存の変更は失われます）。
キャンセル：保存せず、何も変更しません。</translation>
    </message>
    <message>
        <source>文件“%1”是只读的：谁都没有写入它的权限，也许是有意防止它被改动。

仍要保存吗？保存后它仍是只读的。</source>
        <translation>ファイル「%1」は読み取り専用です。誰にも書き込み権限がないため、変更されないように意図的に設定されている可能性があります。

それでも保存しますか？保存後も読み取り専用のままです。</translation>
    </message>
    <message>
        <source>文件已保存，备份也已写好，但%1</source>
        <translation>ファイルを保存し、バックアップも作成しましたが、%1</translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation>番号 %1 の武将はありません。</translation>
    </message>
    <message>
        <source>“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？</source>
        <translation>「%1」には、このプログラムでは表示できない日本語の漢字が含まれています（「? 」と表示されます）。変更を確定すると、これらの文字は「? 」に置き換えられ、ゲーム内でもそのように表示されます。続行しますか？</translation>
    </message>
    <message>
        <source>”、“</source>
        <comment>between quoted labels</comment>
        <translation>」、「</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>変更の確定</translation>
    </message>
    <message>
        <source>文件中的 %1 名武将与现有的完全相同，没有改动任何武将。</source>
        <translation>ファイル内の %1 人の武将は現在の武将とまったく同じです。武将は変更されていません。</translation>
    </message>
    <message>
        <source>导入武将</source>
        <translation>武将のインポート</translation>
    </message>
    <message>
        <source>已导出 %1 名武将到“%2”。</source>
        <translation>%1 人の武将を「%2」にエクスポートしました。</translation>
    </message>
    <message>
        <source>没有可以粘贴的武将。</source>
        <translation>貼り付けられる武将がありません。</translation>
    </message>
    <message>
        <source>粘贴武将</source>
        <translation>武将の貼り付け</translation>
    </message>
    <message>
        <source>%1 的“%2”（原文件中的武将 %3）</source>
        <translation>%1 の「%2」（元のファイルの武将 %3）</translation>
    </message>
    <message>
        <source>已粘贴 %1 名武将。</source>
        <translation>%1 人の武将を貼り付けました。</translation>
    </message>
    <message>
        <source>
以下关系指向没有一起带来的武将，已改为“无”：
</source>
        <translation>
次の関係は一緒にコピーされなかった武将を指していたため、「なし」に変更しました：
</translation>
    </message>
    <message>
        <source>请选择两名不同的武将来交换。</source>
        <translation>入れ替えるには、異なる2人の武将を選択してください。</translation>
    </message>
    <message>
        <source>交换武将</source>
        <translation>武将の入れ替え</translation>
    </message>
    <message>
        <source>已交换武将 %1 和 %2。</source>
        <translation>武将 %1 と %2 を入れ替えました。</translation>
    </message>
    <message>
        <source>没有这个武将位置。</source>
        <translation>その武将の位置は存在しません。</translation>
    </message>
    <message>
        <source>移动武将</source>
        <translation>武将の移動</translation>
    </message>
    <message>
        <source>没有要恢复的武将。</source>
        <translation>復元する武将がありません。</translation>
    </message>
    <message>
        <source>恢复武将</source>
        <translation>武将の復元</translation>
    </message>
    <message>
        <source>已恢复 %1 名武将；保存后才写入文件。</source>
        <translation>%1 人の武将を復元しました。保存するまでファイルには書き込まれません。</translation>
    </message>
    <message>
        <source>清除武将</source>
        <translation>武将の消去</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。切换文字的显示方式会按文件重新读入武将，所以要先保存这些修改；切换后也无法再撤销之前的修改。

保存并切换吗？</source>
        <translation>確定した変更がまだ保存されていません。文字の表示方法を切り替えると武将をファイルから読み直すため、先にこれらの変更を保存する必要があります。切り替えた後は、それまでの変更を元に戻せません。

保存して切り替えますか？</translation>
    </message>
    <message>
        <source>两名武将不能放到同一个位置 %1。</source>
        <translation>二人の武将を同じ位置 %1 に置くことはできません。</translation>
    </message>
    <message>
        <source>目标位置上已有武将：%1。

放进来的武将会替换他们（可以撤销）。要替换吗？</source>
        <translation>置き先にはすでに武将がいます：%1。

置く武将がこれらの武将と入れ替わります（元に戻せます）。置き換えますか？</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>从其他武将档导入</source>
        <translation>他の武将ファイルからインポート</translation>
    </message>
    <message>
        <source>已从其他武将档导入 %1 名武将。</source>
        <translation>他の武将ファイルから %1 人の武将をインポートしました。</translation>
    </message>
    <message>
        <source>已把武将 %1 移到空位 %2。</source>
        <translation>武将 %1 を空き位置 %2 に移しました。</translation>
    </message>
    <message>
        <source>%1 的“%2”（武将 %3）</source>
        <translation>%1 の「%2」（武将 %3）</translation>
    </message>
    <message>
        <source>已清除 %1 名武将。以下关系指向被清除的武将，已改为“无”（可以撤销）：
</source>
        <translation>%1 人の武将を消去しました。消去した武将を指していた次の関係は「なし」になりました（元に戻せます）：
</translation>
    </message>
    <message>
        <source>这些武将的各项已是要改成的样子，没有改动任何武将。</source>
        <translation>これらの武将はすでにその値なので、どの武将も変更していません。</translation>
    </message>
    <message>
        <source>修改多名武将</source>
        <translation>複数の武将を変更</translation>
    </message>
    <message>
        <source>已修改 %1 名武将。</source>
        <translation>%1 人の武将を変更しました。</translation>
    </message>
    <message>
        <source>
文件中不认识的列已略过：“%1”。</source>
        <translation>
ファイル中の認識できない列は飛ばしました：「%1」。</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>%1的%2是 %3，加上 %4 就是 %5，超出了 %6 到 %7 的范围。</source>
        <translation>%1の%2は %3 で、%4 を足すと %5 になり、%6〜%7 の範囲を超えます。</translation>
    </message>
    <message>
        <source>%1的%2是 %3，减去 %4 就是 %5，超出了 %6 到 %7 的范围。</source>
        <translation>%1の%2は %3 で、%4 を引くと %5 になり、%6〜%7 の範囲を超えます。</translation>
    </message>
    <message>
        <source>请先单独修改这名武将，或把他从要修改的武将中去掉。</source>
        <translation>この武将を先に個別に変更するか、変更する武将から外してください。</translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation>番号 %1 の武将はいません。</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>缺少“Number”，不知道是哪一名武将。</source>
        <translation>「Number」がないため、どの武将か分かりません。</translation>
    </message>
    <message>
        <source>与第 %1 个武将是同一名武将</source>
        <translation>%1 人目の武将と同じ武将です</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>武将交换文件 (%1)</source>
        <translation>武将交換ファイル (%1)</translation>
    </message>
    <message>
        <source>第 %1 个武将：%2</source>
        <translation>%1 人目の武将：%2</translation>
    </message>
    <message>
        <source>第 %1 个武将的“%2”：%3</source>
        <translation>%1 人目の武将の「%2」：%3</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>第 %1 行：这不是完整有效的 JSON（%2）。</source>
        <translation>%1 行目：完全で有効な JSON ではありません（%2）。</translation>
    </message>
    <message>
        <source>文件不是武将的 JSON 交换文件：应是一个含有“version”和“officers”数组的对象。</source>
        <translation>武将の JSON 交換ファイルではありません：「version」と「officers」配列を持つオブジェクトである必要があります。</translation>
    </message>
    <message>
        <source>文件的版本是 %1，这里只认识版本 %2。</source>
        <translation>ファイルのバージョンは %1 です。扱えるのはバージョン %2 のみです。</translation>
    </message>
    <message>
        <source>应是一个对象（{…}）。</source>
        <translation>オブジェクト（{…}）である必要があります。</translation>
    </message>
    <message>
        <source>应为人物编号或 null（无）</source>
        <translation>人物番号または null（なし）である必要があります</translation>
    </message>
    <message>
        <source>应为文字或数字</source>
        <translation>文字列または数値である必要があります</translation>
    </message>
    <message>
        <source>“%1”应为技能名称的数组</source>
        <translation>「%1」は特技名の配列である必要があります</translation>
    </message>
    <message>
        <source>“%1”中的“%2”不是技能的名称</source>
        <translation>「%1」の「%2」は特技名ではありません</translation>
    </message>
</context>
<context>
    <name>FaceActions</name>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG 图片 (*.png);;JPEG 图片 (*.jpg *.jpeg);;BMP 图片 (*.bmp);;GIF 图片 (*.gif);;WebP 图片 (*.webp);;所有文件 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG 画像 (*.png);;JPEG 画像 (*.jpg *.jpeg);;BMP 画像 (*.bmp);;GIF 画像 (*.gif);;WebP 画像 (*.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>把全部头像导出到文件夹</source>
        <translation>すべての顔をフォルダーにエクスポート</translation>
    </message>
    <message>
        <source>导出头像…</source>
        <translation>顔のエクスポート…</translation>
    </message>
    <message>
        <source>换成自己的图片…</source>
        <translation>自分の画像に置き換え…</translation>
    </message>
    <message>
        <source>恢复原头像</source>
        <translation>元の顔を復元</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>没有找到游戏的头像文件。请先选择游戏的安装目录。</source>
        <translation>ゲームの顔ファイルが見つかりません。先にゲームのインストール先を選択してください。</translation>
    </message>
    <message>
        <source>正在导出头像到“%1”…</source>
        <translation>顔を「%1」にエクスポートしています…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>导出全部头像</source>
        <translation>すべての顔のエクスポート</translation>
    </message>
    <message>
        <source>导出头像时内存不足。</source>
        <translation>顔のエクスポート中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>%1
已导出 %2 个头像到“%3”。</source>
        <translation>%1
%2 個の顔を「%3」にエクスポートしました。</translation>
    </message>
    <message>
        <source>已取消：已导出 %1 个头像（共 %2 个）到“%3”。</source>
        <translation>キャンセルしました：%2 個のうち %1 個の顔を「%3」にエクスポートしました。</translation>
    </message>
    <message>
        <source>已导出 %1 个头像到“%2”。</source>
        <translation>%1 個の顔を「%2」にエクスポートしました。</translation>
    </message>
    <message>
        <source>换成自己的头像</source>
        <translation>自分の顔に置き換え</translation>
    </message>
    <message>
        <source>图片已写入头像 %1，武将 %2 的头像改为 %1；保存新武将档后，游戏中也会这样显示。“撤销”可换回原来的头像编号，右键点头像选“恢复原头像”可把头像文件恢复原样。</source>
        <translation>画像を顔 %1 に書き込み、武将 %2 の顔を %1 に変更しました。新武将ファイルを保存すると、ゲームでもこのように表示されます。「元に戻す」で元の顔番号に戻せます。顔を右クリックして「元の顔を復元」を選ぶと、顔ファイルを元どおりに復元できます。</translation>
    </message>
    <message>
        <source>头像 %1 没有换过，不需要恢复。</source>
        <translation>顔 %1 は置き換えられていないため、復元する必要はありません。</translation>
    </message>
    <message>
        <source>把头像 %1 恢复成游戏原来的样子吗？现在的图片会留在历史版本中。</source>
        <translation>顔 %1 をゲームの元の状態に復元しますか？現在の画像は履歴に残ります。</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>头像 %1 已经是游戏原来的样子。</source>
        <translation>顔 %1 はすでにゲームの元の状態です。</translation>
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
        <translation>自分の画像に置き換え</translation>
    </message>
    <message>
        <source>拖动方框选择头像的部分，滚动滚轮放大或缩小。</source>
        <translation>枠をドラッグして顔にする部分を選びます。マウスホイールを回すと拡大・縮小します。</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>游戏中的样子（原大与两倍）：</source>
        <translation>ゲームでの見た目（実寸と 2 倍）：</translation>
    </message>
    <message>
        <source>游戏自带的武将也可能使用主头像文件中的头像，换掉它，这些武将的样子也会跟着变。写入前会备份头像文件并保留原来的头像，随时可以恢复。</source>
        <translation>ゲームに元からいる武将もメインの顔ファイルの顔を使っていることがあり、置き換えるとそれらの武将の見た目も変わります。書き込む前に顔ファイルをバックアップし、元の顔を保管するので、いつでも復元できます。</translation>
    </message>
    <message>
        <source>写入头像编号：</source>
        <translation>書き込む顔番号：</translation>
    </message>
    <message>
        <source>这个文件中没有武将使用头像 %1。</source>
        <translation>このファイルには顔 %1 を使う武将はいません。</translation>
    </message>
    <message>
        <source>这个文件中使用头像 %1 的武将：%2</source>
        <translation>このファイルで顔 %1 を使う武将：%2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>无法读取头像 %1。</source>
        <translation>顔 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>没有可以写入的头像。</source>
        <translation>書き込める顔がありません。</translation>
    </message>
</context>
<context>
    <name>FaceHistory</name>
    <message>
        <source>恢复原头像</source>
        <translation>元の顔を復元</translation>
    </message>
    <message>
        <source>换成自己的图片</source>
        <translation>自分の画像に置き換え</translation>
    </message>
    <message>
        <source>头像改动的时间</source>
        <translation>顔の変更日時</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>改动</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>“%1”不是能读取的图片。请选择 PNG、JPEG、BMP、GIF 或 WebP 图片。</source>
        <translation>「%1」は読み込める画像ではありません。PNG、JPEG、BMP、GIF、WebP のいずれかの画像を選択してください。</translation>
    </message>
    <message>
        <source>无法读取图片“%1”：%2</source>
        <translation>画像「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>图片“%1”有 %2 × %3 像素，太大了（最多 %4 万像素）。请先把它缩小再用。</source>
        <translation>画像「%1」は %2 × %3 ピクセルで、大きすぎます（最大 %4 万ピクセル）。先に縮小してから使ってください。</translation>
    </message>
    <message>
        <source>裁剪范围（左 %1，上 %2，宽 %3，高 %4）不在图片（%5 × %6 像素）之内。</source>
        <translation>切り抜き範囲（左 %1、上 %2、幅 %3、高さ %4）が画像（%5 × %6 ピクセル）に収まっていません。</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>“%1”：%2</source>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”。请检查它的上级文件夹是否存在、是否可写。</source>
        <translation>フォルダー「%1」を作成できません。親フォルダーが存在し、書き込み可能か確認してください。</translation>
    </message>
    <message>
        <source>原来的头像无法留存，所以没有替换：%1</source>
        <translation>元の顔を保管できないため、置き換えませんでした：%1</translation>
    </message>
    <message>
        <source>“%1”不是本程序留下的文件。请把它移走后再试。</source>
        <translation>「%1」はこのプログラムが残したファイルではありません。移動してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>“%1”不存在，或不是本程序留下的文件。</source>
        <translation>「%1」は存在しないか、このプログラムが残したファイルではありません。</translation>
    </message>
    <message>
        <source>无法读取留存的头像“%1”：%2</source>
        <translation>保管した顔「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>留存的头像“%1”只有 %2 字节，不是完整的头像（%3 字节）。</source>
        <translation>保管した顔「%1」は %2 バイトしかなく、完全な顔（%3 バイト）ではありません。</translation>
    </message>
    <message>
        <source>头像 %1 没有留存的原头像：它还没有被本程序替换过。</source>
        <translation>顔 %1 には保管した元の顔がありません：このプログラムでまだ置き換えていません。</translation>
    </message>
    <message>
        <source>图片的颜色无法减少到 236 种（颜色量化出错，代码 %1）。请换一张图片再试。</source>
        <translation>画像の色を 236 色に減らせません（減色処理のエラー、コード %1）。別の画像でもう一度お試しください。</translation>
    </message>
    <message>
        <source>头像图片应是 %1 × %2 像素，这张是 %3 × %4。</source>
        <translation>顔の画像は %1 × %2 ピクセルである必要がありますが、この画像は %3 × %4 です。</translation>
    </message>
    <message>
        <source>头像编号 %1 没有头像：头像编号是 0 到 1593（其中有些编号空缺）和 2000 到 2049。</source>
        <translation>顔番号 %1 の顔はありません：顔番号は 0～1593（一部は欠番）と 2000～2049 です。</translation>
    </message>
    <message>
        <source>头像文件只有 %1 字节，装不下全部 1541 个头像（至少应有 %2 字节）；它可能不完整或不是游戏的头像文件。</source>
        <translation>顔ファイルは %1 バイトしかなく、全 1541 個の顔が収まりません（%2 バイト以上必要です）。不完全か、ゲームの顔ファイルではない可能性があります。</translation>
    </message>
    <message>
        <source>追加头像文件只有 %1 字节，装不下它的索引表（至少应有 %2 字节）；它可能不完整或不是游戏的追加头像文件。</source>
        <translation>追加顔ファイルは %1 バイトしかなく、索引表が収まりません（%2 バイト以上必要です）。不完全か、ゲームの追加顔ファイルではない可能性があります。</translation>
    </message>
    <message>
        <source>追加头像文件的索引表把头像 %1 放在第 %2 字节，但那里没有完整的头像（文件有 %3 字节）；文件可能已损坏。</source>
        <translation>追加顔ファイルの索引表では顔 %1 が %2 バイト目にありますが、そこに完全な顔がありません（ファイルは %3 バイト）。ファイルが破損している可能性があります。</translation>
    </message>
    <message>
        <source>无法读取头像文件“%1”：%2</source>
        <translation>顔ファイル「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>头像文件和备份都未改动。</source>
        <translation>顔ファイルとバックアップはどちらも変更されていません。</translation>
    </message>
    <message>
        <source>没有找到头像 %1 所在的头像文件。请先选择游戏的安装目录。</source>
        <translation>顔 %1 が入っている顔ファイルが見つかりません。先にゲームのインストール先を選択してください。</translation>
    </message>
    <message>
        <source>无法写入头像文件“%1”：%2%3</source>
        <translation>顔ファイル「%1」に書き込めません：%2%3</translation>
    </message>
    <message>
        <source>没有写入头像文件“%1”：%2%3</source>
        <translation>顔ファイル「%1」には書き込みませんでした：%2%3</translation>
    </message>
    <message>
        <source>头像文件“%1”是只读的，所以没有替换头像。确实要替换时，请先让它可写（例如 chmod u+w）。%2</source>
        <translation>顔ファイル「%1」は読み取り専用のため、顔を置き換えませんでした。本当に置き換える場合は、先に書き込み可能にしてください（例：chmod u+w）。%2</translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2头像文件“%3”和原来的备份都未改动。</source>
        <translation>バックアップ「%1」に書き込めません：%2顔ファイル「%3」と元のバックアップはどちらも変更されていません。</translation>
    </message>
    <message>
        <source>头像文件“%1”在写入的同时被其他程序改动了，所以没有覆盖它。请等那个程序写完后再试。</source>
        <translation>顔ファイル「%1」は書き込み中に他のプログラムによって変更されたため、上書きしませんでした。そのプログラムの書き込みが終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>无法写入头像文件“%1”：%2头像文件未改动，备份“%3”是它的完整副本。</source>
        <translation>顔ファイル「%1」に書き込めません：%2顔ファイルは変更されていません。バックアップ「%3」は顔ファイルの完全なコピーです。</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>平凡</source>
        <translation>平凡</translation>
    </message>
    <message>
        <source>猛将</source>
        <translation>猛将</translation>
    </message>
    <message>
        <source>识者</source>
        <translation>識者</translation>
    </message>
    <message>
        <source>策士</source>
        <translation>策士</translation>
    </message>
    <message>
        <source>将军</source>
        <translation>将軍</translation>
    </message>
    <message>
        <source>万能</source>
        <translation>万能</translation>
    </message>
    <message>
        <source>大志</source>
        <translation>大志</translation>
    </message>
    <message>
        <source>忠义</source>
        <translation>忠義</translation>
    </message>
    <message>
        <source>临机</source>
        <translation>臨機</translation>
    </message>
    <message>
        <source>功名</source>
        <translation>功名</translation>
    </message>
    <message>
        <source>我道</source>
        <translation>我道</translation>
    </message>
    <message>
        <source>小心 </source>
        <translation>小心 </translation>
    </message>
    <message>
        <source>冷静</source>
        <translation>冷静</translation>
    </message>
    <message>
        <source>刚胆</source>
        <translation>剛胆</translation>
    </message>
    <message>
        <source>猪突</source>
        <translation>猪突</translation>
    </message>
    <message>
        <source>苦手</source>
        <translation>苦手</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>得意</source>
        <translation>得意</translation>
    </message>
    <message>
        <source>武艺</source>
        <translation>武芸</translation>
    </message>
    <message>
        <source>收集</source>
        <translation>収集</translation>
    </message>
    <message>
        <source>读书</source>
        <translation>読書</translation>
    </message>
    <message>
        <source>无欲</source>
        <translation>無欲</translation>
    </message>
    <message>
        <source>强欲</source>
        <translation>強欲</translation>
    </message>
    <message>
        <source>男</source>
        <translation>男</translation>
    </message>
    <message>
        <source>女</source>
        <translation>女</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>父亲</source>
        <translation>父親</translation>
    </message>
    <message>
        <source>母亲</source>
        <translation>母親</translation>
    </message>
    <message>
        <source>配偶</source>
        <translation>配偶者</translation>
    </message>
    <message>
        <source>诞生年</source>
        <translation>誕生年</translation>
    </message>
    <message>
        <source>登场年</source>
        <translation>登場年</translation>
    </message>
    <message>
        <source>死亡年</source>
        <translation>死亡年</translation>
    </message>
    <message>
        <source>名声</source>
        <translation>名声</translation>
    </message>
    <message>
        <source>统率</source>
        <translation>統率</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>武力</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>知力</translation>
    </message>
    <message>
        <source>政治</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>魅力</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>性格</source>
        <translation>性格</translation>
    </message>
    <message>
        <source>饮酒</source>
        <translation>飲酒</translation>
    </message>
    <message>
        <source>关心</source>
        <translation>関心</translation>
    </message>
    <message>
        <source>物欲</source>
        <translation>物欲</translation>
    </message>
    <message>
        <source>技能</source>
        <translation>特技</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>相性</source>
        <translation>相性</translation>
    </message>
    <message>
        <source>信念</source>
        <translation>信念</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>姓</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>名</source>
        <translation>名</translation>
    </message>
    <message>
        <source>字</source>
        <translation>字</translation>
    </message>
    <message>
        <source>读音</source>
        <translation>読み</translation>
    </message>
    <message>
        <source>列传</source>
        <translation>列伝</translation>
    </message>
</context>
<context>
    <name>FileHistory</name>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>フォルダー「%1」を作成できません：%2</translation>
    </message>
    <message>
        <source>“%1”是一个符号链接，不是文件夹。为了不把历史版本写到它指向的地方，没有使用它；请删除这个链接后再保存。</source>
        <translation>「%1」はシンボリックリンクで、フォルダーではありません。リンク先に履歴が書き込まれないよう、使用しませんでした。リンクを削除してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。请把它移走或删除后再保存。</source>
        <translation>「%1」はフォルダーではありません。移動するか削除してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>文件夹“%1”属于另一个用户，里面的文件不一定是你保存的，所以没有使用它。请把它移走或删除后再保存。</source>
        <translation>フォルダー「%1」は別のユーザーのもので、中のファイルがあなたの保存したものとは限らないため、使用しませんでした。移動するか削除してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>历史版本没有保存：%1</source>
        <translation>履歴は保存されませんでした：%1</translation>
    </message>
    <message>
        <source>无法读取历史版本“%1”：%2</source>
        <translation>履歴「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>“%1”不是这个用户保存时留下的历史版本，没有读取。</source>
        <translation>「%1」はこのユーザーの保存で残された履歴ではないため、読み込みませんでした。</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>这不是一个有效的整数。</source>
        <translation>有効な整数ではありません。</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>历史版本</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>每次保存前，“%1”原来的内容会留作一个历史版本。选中一个版本，点“比较…”查看它与编辑器中的武将有什么不同，并可以把武将恢复过来。</source>
        <translation>保存するたびに、「%1」の保存前の内容が履歴として残されます。履歴を選択して「比較…」をクリックすると、エディター内の武将との違いを確認でき、武将を復元することもできます。</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>比較…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。</source>
        <translation>履歴はまだありません。保存するたびに、ファイルの保存前の内容が履歴として残されます。</translation>
    </message>
    <message>
        <source>头像文件的改动（用“恢复原头像”可以换回游戏原来的头像）：</source>
        <translation>顔ファイルの変更（「元の顔を復元」でゲーム本来の顔に戻せます）：</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>保存时被替换的版本</source>
        <translation>保存時に置き換えられた版</translation>
    </message>
    <message>
        <source>不同的武将</source>
        <translation>異なる武将</translation>
    </message>
    <message>
        <source>武将</source>
        <translation>武将</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>从其他武将档导入</source>
        <translation>他の武将ファイルからインポート</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>统率</source>
        <translation>統率</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>武力</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>知力</translation>
    </message>
    <message>
        <source>政治</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>魅力</translation>
    </message>
    <message>
        <source>导入到</source>
        <translation>インポート先</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>会改动的关系：</source>
        <translation>変更される関係：</translation>
    </message>
    <message>
        <source>导入是一步操作，可以撤销；保存前不会写入存档。另一个武将档不会被改动。</source>
        <translation>インポートは1回の操作として元に戻せます。保存するまでファイルには書き込まれません。もう一方の武将ファイルは変更されません。</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>从“%1”导入武将。勾选要导入的武将，并为每名武将选择本档中的位置；空位排在前面。</source>
        <translation>「%1」から武将をインポートします。インポートする武将にチェックを付け、それぞれについてこのファイル内の位置を選択してください。空いている位置が先に表示されます。</translation>
    </message>
    <message>
        <source>
这个武将档中没有登录的武将，下面列出了它的全部 %1 个位置。</source>
        <translation>
この武将ファイルには登録されている武将がいないため、全 %1 か所の位置を下に表示しています。</translation>
    </message>
    <message>
        <source>%1（空位）</source>
        <translation>%1（空き）</translation>
    </message>
    <message>
        <source>%1（有武将）</source>
        <translation>%1（武将あり）</translation>
    </message>
    <message>
        <source>没有空出的位置</source>
        <translation>空いている位置がありません</translation>
    </message>
    <message>
        <source>与其他武将的位置相同</source>
        <translation>他の武将と同じ位置です</translation>
    </message>
    <message>
        <source>将覆盖 %1</source>
        <translation>%1 を上書き</translation>
    </message>
    <message>
        <source>没有关系需要改动。</source>
        <translation>変更が必要な関係はありません。</translation>
    </message>
    <message>
        <source>请至少勾选一名要导入的武将。</source>
        <translation>インポートする武将に1人以上チェックを付けてください。</translation>
    </message>
    <message>
        <source>有武将还没有位置。请为它选择一个位置，或者取消勾选。</source>
        <translation>位置が決まっていない武将がいます。位置を選択するか、チェックを外してください。</translation>
    </message>
    <message>
        <source>有两名武将都要导入到 %1。请为其中一名另选位置。</source>
        <translation>2人の武将が同じ %1 にインポートされようとしています。どちらか一方に別の位置を選択してください。</translation>
    </message>
    <message>
        <source>……另有 %1 名。</source>
        <translation>……ほかに %1 人。</translation>
    </message>
    <message>
        <source>以下位置已有武将，导入会覆盖它们（可以撤销，保存前不会写入存档）：
</source>
        <translation>次の位置にはすでに武将がいるため、インポートすると上書きされます（元に戻すことができ、保存するまでファイルには書き込まれません）：
</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>上書き</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>%1 的“%2”：武将 %3 → %4（一起导入）</source>
        <translation>%1 の「%2」：武将 %3 → %4（一緒にインポート）</translation>
    </message>
    <message>
        <source>%1 的“%2”：原文件中的武将 %3 没有一起导入，改为“无”</source>
        <translation>%1 の「%2」：元のファイルの武将 %3 は一緒にインポートされないため、「なし」に変更</translation>
    </message>
    <message>
        <source>本档 %1 的“%2”：武将 %3 将是导入的 %4</source>
        <translation>このファイルの %1 の「%2」：武将 %3 はインポートされる %4 になります</translation>
    </message>
</context>
<context>
    <name>OfficerCsv</name>
    <message>
        <source>编号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>第 %1 行“%2”列：%3</source>
        <translation>%1 行目の「%2」列：%3</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>\x00 会截断读音</source>
        <translation>\x00 があると読みが途中で切れます</translation>
    </message>
    <message>
        <source>“\”后应是“\”或“x”加两位十六进制数</source>
        <translation>「\」の後には「\」、または「x」と2桁の16進数が必要です</translation>
    </message>
    <message>
        <source>读音不能换行，也不能有空字符</source>
        <translation>読みには改行や空文字（NUL）を含めることはできません</translation>
    </message>
    <message>
        <source>“%1”没有 GBK 编码</source>
        <translation>「%1」は GBK で表せません</translation>
    </message>
    <message>
        <source>请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。</source>
        <translation>表計算ソフトで「CSV UTF-8」形式で保存し直してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 Shift-JIS）保存的，也可能根本不是表格文件。</source>
        <translation>ファイルは UTF-8、GBK、または BOM 付き UTF-16 のテキストではありません。別の文字コード（日本語の Shift-JIS など）で保存されているか、そもそも表形式のファイルではない可能性があります。</translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-16 编码，内容却不是有效的 UTF-16。</source>
        <translation>ファイルの先頭で UTF-16 と示されていますが、内容が有効な UTF-16 ではありません。</translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。</source>
        <translation>ファイルの先頭で UTF-8 と示されていますが、UTF-8 ではないバイトが含まれています。</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节</source>
        <translation>%1 バイトあります。最大 %2 バイトです</translation>
    </message>
    <message>
        <source>“%1”应为 1（有此技能）或空白</source>
        <translation>「%1」は 1（この特技あり）または空欄である必要があります</translation>
    </message>
    <message>
        <source>文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。请重新导出或重新保存后再导入。</source>
        <translation>ファイルが行の途中で終わっています（各行は改行で終わる必要があります）。ファイルが不完全です。もう一度エクスポートするか保存し直してから、インポートしてください。</translation>
    </message>
    <message>
        <source>文件是空的，没有标题行。</source>
        <translation>ファイルが空で、見出し行がありません。</translation>
    </message>
    <message>
        <source>“%1”列出现了不止一次。</source>
        <translation>「%1」列が複数回出現しています。</translation>
    </message>
    <message>
        <source>有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。</source>
        <translation>セルが %1 個ありますが、見出し行には %2 個あります。この行が不完全か、区切り文字が多すぎるか少なすぎます。</translation>
    </message>
    <message>
        <source>第 %1 格所在的列没有列名。</source>
        <translation>%1 番目のセルがある列に列名がありません。</translation>
    </message>
    <message>
        <source>无法导入“%1”：%2</source>
        <translation>「%1」をインポートできません：%2</translation>
    </message>
    <message>
        <source>无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。</source>
        <translation>「%1」にエクスポートできません：%2ファイルは書き込まれていません。既存のファイル（ある場合）は変更されていません。</translation>
    </message>
    <message>
        <source>文件里没有武将。</source>
        <translation>ファイルに武将が含まれていません。</translation>
    </message>
    <message>
        <source>文件里有 %1 名武将；导入到选中的武将时文件里只能有一名。</source>
        <translation>ファイルには %1 人の武将が含まれています。選択した武将にインポートする場合、ファイル内の武将は1人だけである必要があります。</translation>
    </message>
    <message>
        <source>缺少“编号”列，不知道每行是哪一名武将。</source>
        <translation>「番号」列がないため、各行がどの武将のものか判別できません。</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 的武将编号</source>
        <translation>%1～%2 の武将番号である必要があります</translation>
    </message>
    <message>
        <source>与第 %1 行是同一名武将</source>
        <translation>%1 行目と同じ武将です</translation>
    </message>
</context>
<context>
    <name>OfficerFile</name>
    <message>
        <source>文件“%1”只有 %2 字节，不足 %3 字节，不是完整的新武将登陆文件。</source>
        <translation>ファイル「%1」は %2 バイトしかなく、%3 バイトに足りません。完全な新武将ファイルではありません。</translation>
    </message>
    <message>
        <source>武将 %1 的“%2”中的“%3”无法写入游戏的文件：游戏的字库里没有对应的字。</source>
        <translation>武将 %1 の「%2」に含まれる「%3」はゲームのファイルに書き込めません：ゲームのフォントに該当する文字がありません。</translation>
    </message>
    <message>
        <source>请选择游戏的 TPERSON.S10 文件。</source>
        <translation>ゲームの TPERSON.S10 ファイルを選択してください。</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2%3</source>
        <translation>ファイル「%1」を開けません：%2%3</translation>
    </message>
    <message>
        <source>文件和备份都未改动。</source>
        <translation>ファイルとバックアップはどちらも変更されていません。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2%3</source>
        <translation>ファイル「%1」を保存できません：%2%3</translation>
    </message>
    <message>
        <source>文件“%1”在打开之后被其他程序截短了，现在只有 %2 字节。请关闭正在写它的程序（例如游戏）后再保存。%3</source>
        <translation>ファイル「%1」は、開いた後に他のプログラムによって切り詰められ、現在 %2 バイトしかありません。書き込み中のプログラム（ゲームなど）を終了してから保存してください。%3</translation>
    </message>
    <message>
        <source>%1文件未保存；文件和备份都未改动。</source>
        <translation>%1ファイルは保存されていません。ファイルとバックアップはどちらも変更されていません。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2请换用别的字后再保存。%3</source>
        <translation>ファイル「%1」を保存できません：%2別の文字に置き換えてから保存してください。%3</translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2文件“%3”和原来的备份都未改动。</source>
        <translation>バックアップ「%1」に書き込めません：%2ファイル「%3」と元のバックアップはどちらも変更されていません。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2文件未改动，备份“%3”是它的完整副本。</source>
        <translation>ファイル「%1」を保存できません：%2ファイルは変更されていません。バックアップ「%3」はファイルの完全なコピーです。</translation>
    </message>
    <message>
        <source>保存文件“%1”时，其他程序（例如游戏）同时写入了它，它写入的内容没能放回文件：%2文件现在是编辑器保存的内容，备份“%3”是双方写入之前的内容。</source>
        <translation>ファイル「%1」の保存中に、他のプログラム（ゲームなど）も同時にファイルに書き込みました。そのプログラムが書き込んだ内容はファイルに戻せませんでした：%2ファイルは現在、エディターで保存した内容になっています。バックアップ「%3」は双方が書き込む前の内容です。</translation>
    </message>
</context>
<context>
    <name>OfficerList</name>
    <message>
        <source>查找条件请输入整数，例如 80；留空表示不按这一项查找。</source>
        <translation>検索条件には 80 などの整数を入力してください。空欄の項目は検索条件に使用しません。</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>比較…</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>変更を確定</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>変更を破棄</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>武将编号 %1 不在 %2 到 %3 之间，未作修改。</source>
        <translation>武将番号 %1 は %2～%3 の範囲外のため、変更しませんでした。</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>请输入 0 到 65535 之间的整数，可以留空表示不改动。</source>
        <translation>0～65535 の整数を入力してください。空欄にすると変更しません。</translation>
    </message>
    <message>
        <source>数值 %1 超出范围，应在 0 到 65535 之间。</source>
        <translation>値 %1 は範囲外です。0～65535 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>“%1”中不能有换行。</source>
        <translation>「%1」には改行を含めることはできません。</translation>
    </message>
    <message>
        <source>请删去换行后重新导入。</source>
        <translation>改行を削除してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>请删去换行后再确认修改。</source>
        <translation>改行を削除してから、変更を確定してください。</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后重新导入。</source>
        <translation>「%1」に含まれる「%2」はゲームのファイルに書き込めません：ゲームのフォントに該当する文字がありません。別の文字に置き換えてから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后再确认修改。</source>
        <translation>「%1」に含まれる「%2」はゲームのファイルに書き込めません：ゲームのフォントに該当する文字がありません。別の文字に置き換えてから、変更を確定してください。</translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后重新导入。</source>
        <translation>「%1」に GBK で表せない文字が含まれています。削除してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后再确认修改。</source>
        <translation>「%1」に GBK で表せない文字が含まれています。削除してから、変更を確定してください。</translation>
    </message>
</context>
<context>
    <name>RegistryInstallDir</name>
    <message>
        <source>三国志X的注册表安装路径无法读取，请手动选择安装目录。</source>
        <translation>レジストリから三國志Xのインストール先を読み取れません。インストール先のフォルダーを手動で選択してください。</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>特殊%1</source>
        <translation>特殊%1</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>它是一个文件夹，不是普通文件。</source>
        <translation>これはフォルダーであり、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>它是一个命名管道（FIFO），不是普通文件。</source>
        <translation>これは名前付きパイプ（FIFO）であり、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>它是一个设备，不是普通文件。</source>
        <translation>これはデバイスであり、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>它是一个套接字，不是普通文件。</source>
        <translation>これはソケットであり、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>它是一个特殊文件，不是普通文件。</source>
        <translation>これは特殊ファイルであり、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>它有 %1 字节，超过了 %2 字节的上限。</source>
        <translation>サイズが %1 バイトあり、上限の %2 バイトを超えています。</translation>
    </message>
    <message>
        <source>磁盘空间不足。请腾出一些空间后再试。</source>
        <translation>ディスクの空き容量が不足しています。空き容量を確保してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>磁盘空间不足（超出了磁盘配额）。请腾出一些空间后再试。</source>
        <translation>ディスクの空き容量が不足しています（ディスク クォータを超えました）。空き容量を確保してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件超过了这个磁盘允许的大小。</source>
        <translation>ファイルがこのディスクで許可されているサイズを超えています。</translation>
    </message>
    <message>
        <source>没有权限。请检查文件和所在文件夹的权限。</source>
        <translation>アクセス権がありません。ファイルとそのフォルダーのアクセス権を確認してください。</translation>
    </message>
    <message>
        <source>操作不被允许。请检查文件和所在文件夹的权限，以及文件是否被设为不可更改。</source>
        <translation>この操作は許可されていません。ファイルとそのフォルダーのアクセス権、およびファイルが変更不可に設定されていないかを確認してください。</translation>
    </message>
    <message>
        <source>所在的文件系统是只读的。请以可写方式挂载该磁盘，或把文件复制到可写的位置。</source>
        <translation>ファイルシステムが読み取り専用です。ディスクを書き込み可能な状態でマウントするか、ファイルを書き込み可能な場所にコピーしてください。</translation>
    </message>
    <message>
        <source>这是一个文件夹。请把它移走或改名后再试。</source>
        <translation>これはフォルダーです。移動するか名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件或文件夹不存在。请检查它是否被移动、改名或删除。</source>
        <translation>ファイルまたはフォルダーが存在しません。移動、名前の変更、または削除されていないか確認してください。</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹。请检查文件的位置。</source>
        <translation>パスの一部がフォルダーではありません。ファイルの場所を確認してください。</translation>
    </message>
    <message>
        <source>已有同名的文件或文件夹。请把它移走或改名后再试。</source>
        <translation>同じ名前のファイルまたはフォルダーがすでに存在します。移動するか名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件夹不是空的。</source>
        <translation>フォルダーが空ではありません。</translation>
    </message>
    <message>
        <source>读写磁盘时出错。请检查磁盘或存储设备是否正常连接。</source>
        <translation>ディスクの読み書き中にエラーが発生しました。ディスクまたは記憶装置が正しく接続されているか確認してください。</translation>
    </message>
    <message>
        <source>文件正被占用。请关闭正在使用它的程序后再试。</source>
        <translation>ファイルは使用中です。使用中のプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件或磁盘正被占用。请关闭正在使用它的程序后再试。</source>
        <translation>ファイルまたはディスクは使用中です。使用中のプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件暂时无法使用。请稍后再试。</source>
        <translation>ファイルは一時的に使用できません。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>操作被中断了。请再试一次。</source>
        <translation>操作が中断されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>打开的文件太多。请关闭一些程序后再试。</source>
        <translation>開いているファイルが多すぎます。いくつかのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>系统打开的文件太多。请关闭一些程序后再试。</source>
        <translation>システム全体で開いているファイルが多すぎます。いくつかのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件名或路径太长。请把文件放到路径短一些的文件夹里。</source>
        <translation>ファイル名またはパスが長すぎます。パスの短いフォルダーにファイルを移動してください。</translation>
    </message>
    <message>
        <source>符号链接层数太多或形成了循环。请检查路径中的符号链接。</source>
        <translation>シンボリックリンクの階層が深すぎるか、循環しています。パス内のシンボリックリンクを確認してください。</translation>
    </message>
    <message>
        <source>文件跨越了不同的磁盘或文件系统。请把文件放在一个普通的文件夹里再试。</source>
        <translation>ファイルが異なるディスクまたはファイルシステムにまたがっています。ファイルを通常のフォルダーに置いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件夹中的链接太多。</source>
        <translation>フォルダー内のリンクが多すぎます。</translation>
    </message>
    <message>
        <source>设备不可用。请检查磁盘是否仍然连接。</source>
        <translation>デバイスを使用できません。ディスクが接続されたままになっているか確認してください。</translation>
    </message>
    <message>
        <source>内存不足。请关闭一些程序后再试。</source>
        <translation>メモリが不足しています。いくつかのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>网络文件系统上的文件已失效。请重新挂载该网络磁盘，或重新打开文件。</source>
        <translation>ネットワーク ファイルシステム上のファイルが無効になりました。ネットワーク ディスクを再マウントするか、ファイルを開き直してください。</translation>
    </message>
    <message>
        <source>访问磁盘或网络超时。请检查网络磁盘的连接后再试。</source>
        <translation>ディスクまたはネットワークへのアクセスがタイムアウトしました。ネットワーク ディスクの接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>网络磁盘所在的主机无法访问。请检查网络连接。</source>
        <translation>ネットワーク ディスクのホストに接続できません。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>网络不可用。请检查网络连接后再试。</source>
        <translation>ネットワークを使用できません。ネットワーク接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>与网络磁盘的连接中断了。请检查网络连接后再试。</source>
        <translation>ネットワーク ディスクとの接続が切断されました。ネットワーク接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>网络磁盘未连接。请重新连接后再试。</source>
        <translation>ネットワーク ディスクが接続されていません。再接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>系统无法为文件加锁。请稍后再试。</source>
        <translation>システムがファイルをロックできません。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>文件名含有这个磁盘不接受的字符。请给文件或文件夹换一个名字。</source>
        <translation>ファイル名に、このディスクでは使用できない文字が含まれています。ファイルまたはフォルダーの名前を変更してください。</translation>
    </message>
    <message>
        <source>文件名或操作不被这个磁盘接受。请给文件换一个名字，或把它放到普通的文件夹里。</source>
        <translation>このディスクでは、このファイル名または操作は使用できません。ファイルの名前を変更するか、通常のフォルダーに移動してください。</translation>
    </message>
    <message>
        <source>这个磁盘不支持所需的操作。请把文件放到普通的本地磁盘上。</source>
        <translation>このディスクは必要な操作に対応していません。ファイルを通常のローカル ディスクに置いてください。</translation>
    </message>
    <message>
        <source>文件太大，无法处理。</source>
        <translation>ファイルが大きすぎるため、処理できません。</translation>
    </message>
    <message>
        <source>程序内部的文件句柄无效。请再试一次。</source>
        <translation>プログラム内部のファイル ハンドルが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>程序内部出错。请再试一次。</source>
        <translation>プログラム内部でエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>操作被取消了。</source>
        <translation>操作がキャンセルされました。</translation>
    </message>
    <message>
        <source>磁盘上的文件系统已损坏。请检查并修复该磁盘。</source>
        <translation>ディスク上のファイルシステムが破損しています。ディスクを検査して修復してください。</translation>
    </message>
    <message>
        <source>驱动器中没有介质。请插入磁盘后再试。</source>
        <translation>ドライブにメディアがありません。ディスクを挿入してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>远程读写出错。请检查网络磁盘后再试。</source>
        <translation>リモートでの読み書き中にエラーが発生しました。ネットワーク ディスクを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>发生了未预料的系统错误（错误号 %1）。请再试一次；如果仍然失败，请把这个错误号告诉开发者。</source>
        <translation>予期しないシステム エラーが発生しました（エラー番号 %1）。もう一度お試しください。それでも失敗する場合は、このエラー番号を開発者にお知らせください。</translation>
    </message>
    <message>
        <source>文件名或它所在文件夹的名字不是有效的 UTF-8 编码（也许是从 Windows 复制来的 GBK 名字），所以无法按这个名字找到它。请把文件夹或文件改成 UTF-8 的名字（例如在文件管理器中重命名），或者以正确的字符集重新挂载该磁盘（例如 mount 的 iocharset=utf8 选项）。</source>
        <translation>ファイル名またはそのフォルダー名が有効な UTF-8 ではないため（Windows からコピーした GBK の名前である可能性があります）、この名前ではファイルを見つけられません。フォルダーまたはファイルの名前を UTF-8 の名前に変更する（ファイル マネージャーで名前を変更するなど）か、正しい文字セットでディスクを再マウントしてください（mount の iocharset=utf8 オプションなど）。</translation>
    </message>
    <message>
        <source>另一个程序（也许是本编辑器的另一个窗口）正在保存这个文件。请等它保存完，再保存一次。</source>
        <translation>別のプログラム（このエディターの別のウィンドウかもしれません）がこのファイルを保存しています。保存が終わってから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>它超过了 %1 字节的上限。</source>
        <translation>上限の %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>它是一个符号链接，指向的文件不存在。</source>
        <translation>これはシンボリックリンクで、リンク先のファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>农业</source>
        <translation>農業</translation>
    </message>
    <message>
        <source>商业</source>
        <translation>商業</translation>
    </message>
    <message>
        <source>技术</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>治安</source>
        <translation>治安</translation>
    </message>
    <message>
        <source>征兵</source>
        <translation>徴兵</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>突击</source>
        <translation>突撃</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>火矢</translation>
    </message>
    <message>
        <source>一齐</source>
        <translation>一斉</translation>
    </message>
    <message>
        <source>镇静</source>
        <translation>鎮静</translation>
    </message>
    <message>
        <source>鼓舞</source>
        <translation>鼓舞</translation>
    </message>
    <message>
        <source>奇袭</source>
        <translation>奇襲</translation>
    </message>
    <message>
        <source>隐密</source>
        <translation>隠密</translation>
    </message>
    <message>
        <source>同讨</source>
        <translation>同討</translation>
    </message>
    <message>
        <source>足止</source>
        <translation>足止</translation>
    </message>
    <message>
        <source>引诱</source>
        <translation>誘引</translation>
    </message>
    <message>
        <source>混乱</source>
        <translation>混乱</translation>
    </message>
    <message>
        <source>天文</source>
        <translation>天文</translation>
    </message>
    <message>
        <source>地理</source>
        <translation>地理</translation>
    </message>
    <message>
        <source>石阵</source>
        <translation>石陣</translation>
    </message>
    <message>
        <source>回复</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>气合</source>
        <translation>気合</translation>
    </message>
    <message>
        <source>气炎</source>
        <translation>気炎</translation>
    </message>
    <message>
        <source>受返</source>
        <translation>受返</translation>
    </message>
    <message>
        <source>弹返</source>
        <translation>弾返</translation>
    </message>
    <message>
        <source>三段</source>
        <translation>三段</translation>
    </message>
    <message>
        <source>螺旋</source>
        <translation>螺旋</translation>
    </message>
    <message>
        <source>威压</source>
        <translation>威圧</translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation>抗弁</translation>
    </message>
    <message>
        <source>反论</source>
        <translation>反論</translation>
    </message>
    <message>
        <source>扬足</source>
        <translation>揚足</translation>
    </message>
    <message>
        <source>论破</source>
        <translation>論破</translation>
    </message>
    <message>
        <source>挑拨</source>
        <translation>挑発</translation>
    </message>
    <message>
        <source>面骂</source>
        <translation>面罵</translation>
    </message>
    <message>
        <source>军师</source>
        <translation>軍師</translation>
    </message>
    <message>
        <source>名士</source>
        <translation>名士</translation>
    </message>
    <message>
        <source>提督</source>
        <translation>提督</translation>
    </message>
    <message>
        <source>间谍</source>
        <translation>間諜</translation>
    </message>
    <message>
        <source>酒豪</source>
        <translation>酒豪</translation>
    </message>
    <message>
        <source>医者</source>
        <translation>医者</translation>
    </message>
    <message>
        <source>仙人</source>
        <translation>仙人</translation>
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
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>本程序由</source>
        <translation>開発：</translation>
    </message>
    <message>
        <source>羽毛笔</source>
        <translation>羽毛筆</translation>
    </message>
    <message>
        <source>社区出品</source>
        <translation>一同</translation>
    </message>
    <message>
        <source>同时发布：样例游戏生成工具</source>
        <translation>同時公開：サンプルゲーム生成ツール</translation>
    </message>
    <message>
        <source>使用提示：</source>
        <translation>使い方のヒント：</translation>
    </message>
    <message>
        <source>1、登录武将文件为  我的文档\Koei\San10\TPrsn\TPERSON.S10       </source>
        <translation>1. 武将ファイル：My Documents\Koei\San10\TPrsn\TPERSON.S10</translation>
    </message>
    <message>
        <source>2、可用中文输入姓名和列传，登录器将自动转换成日文        </source>
        <translation>2. 姓名と列伝は中国語でも入力できます</translation>
    </message>
    <message>
        <source>3、支持官方追加武将显示 </source>
        <translation>3. 公式の追加武将の表示に対応 </translation>
    </message>
    <message>
        <source>4、修正了之前版本的诸多Bug           </source>
        <translation>4. 以前の不具合を多数修正</translation>
    </message>
    <message>
        <source>。。。单击或按任意键进入修改。。。</source>
        <translation>……クリックかキーで開始……</translation>
    </message>
    <message>
        <source>更新版本下载以及建议、Bug 的提出    </source>
        <translation>最新版・ご意見・不具合報告は</translation>
    </message>
    <message>
        <source>请到</source>
        <translation>→</translation>
    </message>
    <message>
        <source>羽毛笔社区 Quillmark 说明文件 三国志X版</source>
        <translation>羽毛筆コミュニティ Quillmark 説明書 三國志X版</translation>
    </message>
    <message>
        <source>感谢所有试用并提出建议的玩家</source>
        <translation>ご協力いただいた皆様に感謝します</translation>
    </message>
    <message>
        <source>作者：羽毛笔社区 Quillmark 开发组</source>
        <translation>作者：羽毛筆 Quillmark 開発チーム</translation>
    </message>
    <message>
        <source>Wine 前缀：%1</source>
        <translation>Wine プレフィックス：%1</translation>
    </message>
    <message>
        <source>自由软件：GNU GPL 3.0 或更新版本</source>
        <translation>自由ソフトウェア：GPL 3.0 以降</translation>
    </message>
    <message>
        <source>Quillmark 是自由软件：您可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更新版本再发布和修改它。本程序不提供任何担保。许可证全文见随程序发布的 LICENSE 文件（Debian 软件包中为 /usr/share/common-licenses/GPL-3）。</source>
        <translation>Quillmark はフリーソフトウェアです。フリーソフトウェア財団が発行する GNU 一般公衆利用許諾書（GNU General Public License）のバージョン 3、または（あなたの選択により）それ以降のバージョンの条件の下で、再頒布や改変を行うことができます。本プログラムは無保証です。ライセンスの全文は、プログラムに同梱されている LICENSE ファイル（Debian パッケージでは /usr/share/common-licenses/GPL-3）をご覧ください。</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <comment>the release date&apos;s format (QDate::toString)</comment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>TForm_InstallDir</name>
    <message>
        <source>选择三国志X的安装目录</source>
        <translation>三國志Xのインストール先の選択</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>无法创建配置文件</source>
        <translation>設定ファイルを作成できませんでした。</translation>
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
        <translation>番号</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>统率</source>
        <translation>統率</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>武力</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>知力</translation>
    </message>
    <message>
        <source>政治</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>魅力</translation>
    </message>
    <message>
        <source>输入一项或多项值以查找武将</source>
        <translation>値を入力して武将を検索</translation>
    </message>
    <message>
        <source>声望</source>
        <translation>名声</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>诞生年</source>
        <translation>誕生年</translation>
    </message>
    <message>
        <source>登场年</source>
        <translation>登場年</translation>
    </message>
    <message>
        <source>死亡年</source>
        <translation>死亡年</translation>
    </message>
    <message>
        <source>名声</source>
        <translation>名声</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>物欲</source>
        <translation>物欲</translation>
    </message>
    <message>
        <source>信念</source>
        <translation>信念</translation>
    </message>
    <message>
        <source>性格</source>
        <translation>性格</translation>
    </message>
    <message>
        <source>饮酒</source>
        <translation>飲酒</translation>
    </message>
    <message>
        <source>关心</source>
        <translation>関心</translation>
    </message>
    <message>
        <source>父亲</source>
        <translation>父親</translation>
    </message>
    <message>
        <source>母亲</source>
        <translation>母親</translation>
    </message>
    <message>
        <source>配偶</source>
        <translation>配偶者</translation>
    </message>
    <message>
        <source>相性</source>
        <translation>相性</translation>
    </message>
    <message>
        <source>姓</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>名</source>
        <translation>名</translation>
    </message>
    <message>
        <source>字</source>
        <translation>字</translation>
    </message>
    <message>
        <source>读音</source>
        <translation>読み</translation>
    </message>
    <message>
        <source>列</source>
        <translation>列</translation>
    </message>
    <message>
        <source>传</source>
        <translation>伝</translation>
    </message>
    <message>
        <source>农业</source>
        <translation>農業</translation>
    </message>
    <message>
        <source>商业</source>
        <translation>商業</translation>
    </message>
    <message>
        <source>技术</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>治安</source>
        <translation>治安</translation>
    </message>
    <message>
        <source>征兵</source>
        <translation>徴兵</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>突击</source>
        <translation>突撃</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>火矢</translation>
    </message>
    <message>
        <source>一齐</source>
        <translation>一斉</translation>
    </message>
    <message>
        <source>镇静</source>
        <translation>鎮静</translation>
    </message>
    <message>
        <source>鼓舞</source>
        <translation>鼓舞</translation>
    </message>
    <message>
        <source>奇袭</source>
        <translation>奇襲</translation>
    </message>
    <message>
        <source>隐密</source>
        <translation>隠密</translation>
    </message>
    <message>
        <source>同讨</source>
        <translation>同討</translation>
    </message>
    <message>
        <source>足止</source>
        <translation>足止</translation>
    </message>
    <message>
        <source>引诱</source>
        <translation>誘引</translation>
    </message>
    <message>
        <source>混乱</source>
        <translation>混乱</translation>
    </message>
    <message>
        <source>天文</source>
        <translation>天文</translation>
    </message>
    <message>
        <source>地理</source>
        <translation>地理</translation>
    </message>
    <message>
        <source>石阵</source>
        <translation>石陣</translation>
    </message>
    <message>
        <source>回复</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>气合</source>
        <translation>気合</translation>
    </message>
    <message>
        <source>气炎</source>
        <translation>気炎</translation>
    </message>
    <message>
        <source>受返</source>
        <translation>受返</translation>
    </message>
    <message>
        <source>弹返</source>
        <translation>弾返</translation>
    </message>
    <message>
        <source>三段</source>
        <translation>三段</translation>
    </message>
    <message>
        <source>螺旋</source>
        <translation>螺旋</translation>
    </message>
    <message>
        <source>威压</source>
        <translation>威圧</translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation>抗弁</translation>
    </message>
    <message>
        <source>反论</source>
        <translation>反論</translation>
    </message>
    <message>
        <source>扬足</source>
        <translation>揚足</translation>
    </message>
    <message>
        <source>论破</source>
        <translation>論破</translation>
    </message>
    <message>
        <source>挑拨</source>
        <translation>挑発</translation>
    </message>
    <message>
        <source>面骂</source>
        <translation>面罵</translation>
    </message>
    <message>
        <source>军师</source>
        <translation>軍師</translation>
    </message>
    <message>
        <source>名士</source>
        <translation>名士</translation>
    </message>
    <message>
        <source>提督</source>
        <translation>提督</translation>
    </message>
    <message>
        <source>间谍</source>
        <translation>間諜</translation>
    </message>
    <message>
        <source>酒豪</source>
        <translation>酒豪</translation>
    </message>
    <message>
        <source>医者</source>
        <translation>医者</translation>
    </message>
    <message>
        <source>仙人</source>
        <translation>仙人</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>変更を確定</translation>
    </message>
    <message>
        <source>撤销修改</source>
        <translation>変更取消</translation>
    </message>
    <message>
        <source>全部技能</source>
        <translation>全特技</translation>
    </message>
    <message>
        <source>能力全满</source>
        <translation>能力最大</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>设置路径(&amp;D)</source>
        <translation>パスの設定(&amp;D)</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>打开新武将档(&amp;O)</source>
        <translation>新武将ファイルを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>保存新武将档(&amp;S)</source>
        <translation>新武将ファイルを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>导出武将(&amp;E)…</source>
        <translation>武将のエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>导入武将(&amp;I)…</source>
        <translation>武将のインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>从其他武将档导入(&amp;M)…</source>
        <translation>他の武将ファイルからインポート(&amp;M)…</translation>
    </message>
    <message>
        <source>历史版本(&amp;H)…</source>
        <translation>履歴(&amp;H)…</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation>やり直し(&amp;Y)</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>复制武将(&amp;C)</source>
        <translation>武将をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴武将(&amp;P)</source>
        <translation>武将を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>交换两名武将(&amp;W)</source>
        <translation>2人の武将を入れ替え(&amp;W)</translation>
    </message>
    <message>
        <source>清除武将(&amp;D)</source>
        <translation>武将を消去(&amp;D)</translation>
    </message>
    <message>
        <source>选择三国志X安装目录(&amp;I)</source>
        <translation>三國志Xのインストール先を選択(&amp;I)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>请先打开一个存档文件！</source>
        <translation>先にファイルを開いてください。</translation>
    </message>
    <message>
        <source>全部 %1 名</source>
        <translation>全 %1 人</translation>
    </message>
    <message>
        <source>列表中的 %1 名</source>
        <translation>リスト内の %1 人</translation>
    </message>
    <message>
        <source>选中的 %1</source>
        <translation>選択中の %1</translation>
    </message>
    <message>
        <source>选中的 %1 名</source>
        <translation>選択中の %1 人</translation>
    </message>
    <message>
        <source>导出哪些武将？</source>
        <translation>どの武将をエクスポートしますか？</translation>
    </message>
    <message>
        <source>武将%1.csv</source>
        <translation>武将%1.csv</translation>
    </message>
    <message>
        <source>新武将.csv</source>
        <translation>新武将.csv</translation>
    </message>
    <message>
        <source>按编号替换 %1</source>
        <translation>番号に従って %1 を置き換え</translation>
    </message>
    <message>
        <source>替换选中的 %1</source>
        <translation>選択中の %1 を置き換え</translation>
    </message>
    <message>
        <source>文件中有一名武将。要替换哪一名武将？替换后可以撤销，保存前不会写入存档。</source>
        <translation>ファイルには武将が1人含まれています。どの武将を置き換えますか？置き換えは元に戻すことができ、保存するまでファイルには書き込まれません。</translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (*.S10);;所有文件 (*)</source>
        <translation>三國志X 登録武将ファイル (*.S10);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>请先在列表中选中要复制的武将。</source>
        <translation>先にリストでコピーする武将を選択してください。</translation>
    </message>
    <message>
        <source>剪贴板中没有武将。请先在列表中复制武将，或在表格软件中复制带标题行的武将行。</source>
        <translation>クリップボードに武将がありません。先にリストで武将をコピーするか、表計算ソフトで見出し行を含めて武将の行をコピーしてください。</translation>
    </message>
    <message>
        <source>请先在列表中选中要粘贴到的位置。</source>
        <translation>先にリストで貼り付け先の位置を選択してください。</translation>
    </message>
    <message>
        <source>从 %1 起放不下剪贴板中的 %2 名武将（最后一个编号是 %3）。</source>
        <translation>%1 から貼り付けると、クリップボード内の %2 人の武将が収まりません（最後の番号は %3 です）。</translation>
    </message>
    <message>
        <source>剪贴板中有 %1 名武将，列表中选中了 %2 个位置。请选中同样多的位置，或只选中一个位置，从它起依次粘贴。</source>
        <translation>クリップボードには %1 人の武将がありますが、リストでは %2 か所の位置が選択されています。同じ数の位置を選択するか、位置を1つだけ選択して、そこから順に貼り付けてください。</translation>
    </message>
    <message>
        <source>请在列表中选中两名武将（按住 Ctrl 单击第二名），再交换。</source>
        <translation>リストで2人の武将を選択してから（2人目は Ctrl キーを押しながらクリック）、入れ替えてください。</translation>
    </message>
    <message>
        <source>请先在列表中选中要清除的武将。</source>
        <translation>先にリストで消去する武将を選択してください。</translation>
    </message>
    <message>
        <source>这就是正在编辑的武将档。要在本档中复制武将，请在列表中使用“复制武将”和“粘贴武将”。</source>
        <translation>これは現在編集中の武将ファイルです。このファイル内で武将をコピーするには、リストで「武将をコピー」と「武将を貼り付け」を使用してください。</translation>
    </message>
    <message>
        <source>修改尚未保存，放弃这些修改吗？</source>
        <translation>変更が保存されていません。これらの変更を破棄しますか？</translation>
    </message>
    <message>
        <source>仍然打开</source>
        <translation>このまま開く</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>このまま保存</translation>
    </message>
    <message>
        <source>继续修改</source>
        <translation>編集を続ける</translation>
    </message>
    <message>
        <source>武将 %1 的修改尚未确认。要先确认这些修改吗？</source>
        <translation>武将 %1 の変更がまだ確定されていません。先にこれらの変更を確定しますか？</translation>
    </message>
    <message>
        <source>请先在左边的列表中选择一名武将。</source>
        <translation>先に左のリストで武将を1人選択してください。</translation>
    </message>
    <message>
        <source>Quillmark — 三国志X新武将编辑器</source>
        <translation>Quillmark — 三國志X 新武将エディター</translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (TPERSON.S10)</source>
        <translation>三國志X 登録武将ファイル (TPERSON.S10)</translation>
    </message>
    <message>
        <source>无法定位安装路径,可能无法显示头像!</source>
        <translation>インストール先が見つからないため、顔を表示できない可能性があります。</translation>
    </message>
    <message>
        <source>请先打开新武将登陆文件！</source>
        <translation>先に新武将ファイルを開いてください。</translation>
    </message>
    <message>
        <source>文件“%1”已被其他程序（例如游戏）改动。要重新载入，显示文件现在的武将吗？</source>
        <translation>ファイル「%1」は他のプログラム（ゲームなど）によって変更されました。再読み込みして、ファイルの現在の武将を表示しますか？</translation>
    </message>
    <message>
        <source>修改尚未保存，退出前保存吗？</source>
        <translation>変更が保存されていません。終了する前に保存しますか？</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>无法保存设置：设置文件夹“%1”无法写入。语言没有改变。</source>
        <translation>設定を保存できません：設定フォルダー「%1」に書き込めません。言語は変更されていません。</translation>
    </message>
    <message>
        <source>界面语言将在重新启动 Quillmark 之后改变。</source>
        <translation>表示言語は Quillmark の再起動後に変更されます。</translation>
    </message>
    <message>
        <source>最近打开(&amp;L)</source>
        <translation>最近使ったファイル(&amp;L)</translation>
    </message>
    <message>
        <source>文字(&amp;T)</source>
        <translation>文字(&amp;T)</translation>
    </message>
    <message>
        <source>简体中文（转换）</source>
        <translation>簡体字中国語（変換）</translation>
    </message>
    <message>
        <source>原文（游戏字形）</source>
        <translation>原文（ゲームの字形）</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>保存して切り替え</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>ファイルがありません：%1</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>批量修改(&amp;B)…</source>
        <translation>一括変更(&amp;B)…</translation>
    </message>
    <message>
        <source>请先在列表中选中要修改的武将（按住 Ctrl 或 Shift 可以选中多名）。</source>
        <translation>先に一覧で変更する武将を選んでください（Ctrl か Shift を押しながらで複数選べます）。</translation>
    </message>
    <message>
        <source>导出全部头像…</source>
        <translation>すべての顔をエクスポート…</translation>
    </message>
    <message>
        <source>这个历史版本已经不在了。</source>
        <translation>この履歴はもうありません。</translation>
    </message>
</context>
<context>
    <name>TextLimit</name>
    <message>
        <source>“%1”无法写入游戏的文件（游戏的字库里没有对应的字），已略去。</source>
        <translation>「%1」はゲームのファイルに書き込めないため（ゲームのフォントに該当する文字がありません）、省略しました。</translation>
    </message>
    <message>
        <source>“%1”无法存入武将档（GBK 中没有这个字），已略去。</source>
        <translation>「%1」は武将ファイルに保存できないため（GBK にこの文字がありません）、省略しました。</translation>
    </message>
    <message>
        <source>“%1”最多 %2 字节，放不下的部分已略去。</source>
        <translation>「%1」は最大 %2 バイトです。収まらない部分は省略しました。</translation>
    </message>
    <message>
        <source>不能换行</source>
        <translation>改行は使用できません</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）</source>
        <translation>%1 バイトあります。最大 %2 バイトです（漢字と改行はそれぞれ 2 バイトとして数えます）</translation>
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
        <translation>移動</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>→</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>新武将</source>
        <translation>新武将</translation>
    </message>
    <message>
        <source>追加武将</source>
        <translation>追加武将</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>找不到头像文件</source>
        <translation>顔ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>不要点了！没看到我没有编号吗？</source>
        <translation>この項目には番号がないため、選択できません。</translation>
    </message>
    <message>
        <source>抗议</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>没有名为“%1”的技能。</source>
        <translation>「%1」という特技はありません。</translation>
    </message>
    <message>
        <source>技能写它的名字（如 农业），几项之间用逗号隔开。</source>
        <translation>特技は名前で書き（例：農業）、複数はカンマで区切ります。</translation>
    </message>
    <message>
        <source>“%1”没有写出要增减的技能。</source>
        <translation>「%1」には増減する特技が書かれていません。</translation>
    </message>
    <message>
        <source>例如 +农业 给出农业，-农业 去掉农业。</source>
        <translation>例：+農業 で農業を付け、-農業 で外します。</translation>
    </message>
    <message>
        <source>文字一次只能改一名武将。</source>
        <translation>文字は一度に一人の武将しか変更できません。</translation>
    </message>
    <message>
        <source>由保存写入，不能直接修改。</source>
        <translation>保存時に書き込まれるため、直接は変更できません。</translation>
    </message>
    <message>
        <source>应为 1（有此技能）或 0（没有），而不是“%1”。</source>
        <translation>1（特技あり）か 0（なし）にしてください。「%1」ではありません。</translation>
    </message>
    <message>
        <source>请写 0 到 65535 之间的整数（全角数字也可以）。</source>
        <translation>0 から 65535 までの整数を書いてください（全角数字も可）。</translation>
    </message>
    <message>
        <source>请填 0 到 65535 之间的整数后重新导入。</source>
        <translation>0 から 65535 までの整数を入れて、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>“%1”不是可选的一项。</source>
        <translation>「%1」は選択肢にありません。</translation>
    </message>
    <message>
        <source>可选的有：%1，或序号 0 到 %2。</source>
        <translation>選択肢：%1、または番号 0〜%2。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>请写人物编号（0 到 %1）、名字或“无”。</source>
        <translation>人物番号（0〜%1）、名前または「なし」を書いてください。</translation>
    </message>
    <message>
        <source>人物编号 %1 不在 0 到 %2 之间。</source>
        <translation>人物番号 %1 は 0〜%2 の範囲外です。</translation>
    </message>
    <message>
        <source>没有名为“%1”的人物。</source>
        <translation>「%1」という人物はいません。</translation>
    </message>
    <message>
        <source>名为“%1”的人物不止一名（编号 %2）。</source>
        <translation>「%1」という人物は複数います（番号 %2）。</translation>
    </message>
    <message>
        <source>请写人物编号。</source>
        <translation>人物番号を書いてください。</translation>
    </message>
    <message>
        <source>%1的%2：%3</source>
        <translation>%1の%2：%3</translation>
    </message>
    <message>
        <source>“%1”不是数值、选项或人物。</source>
        <translation>「%1」は数値・選択肢・人物のいずれでもありません。</translation>
    </message>
    <message>
        <source>不能为空。</source>
        <translation>空にはできません。</translation>
    </message>
    <message>
        <source>“%1”不是整数。</source>
        <translation>「%1」は整数ではありません。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>未找到三国志X的安装目录。
</source>
        <translation>三國志Xのインストール先が見つかりません。
</translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。</source>
        <translation>プログラムに内蔵されている文字コード対応表を読み込めないため、プログラムを実行できません。</translation>
    </message>
    <message>
        <source>Quillmark 的窗口需要桌面会话（X11 或 Wayland），但没有找到显示（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）；不开窗口时可用 quillmark-cli。
</source>
        <translation>Quillmark のウィンドウにはデスクトップセッション（X11 または Wayland）が必要ですが、ディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。ウィンドウなしでは quillmark-cli を使ってください。
</translation>
    </message>
</context>
</TS>
