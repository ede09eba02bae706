<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>BatchEditDialog</name>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>批量修改</source>
        <translation>批次修改</translation>
    </message>
    <message>
        <source>修改选中的 %1 名武将：%2
勾选要改的项目并填入新值；数值前加“+”或“-”表示增减（例如 +5）。</source>
        <translation>修改選中的 %1 名武將：%2
勾選要改的項目並填入新值；數值前加「+」或「-」表示增減（例如 +5）。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>如 80、+5、-10</source>
        <translation>如 80、+5、-10</translation>
    </message>
    <message>
        <source>编号、姓名或“无”</source>
        <translation>編號、姓名或「無」</translation>
    </message>
    <message>
        <source>技能（勾选：给予；取消勾选：去掉；半选：不变）</source>
        <translation>特技（勾選：給予；取消勾選：去掉；半選：不變）</translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation>武將 / 項目</translation>
    </message>
    <message>
        <source>原来</source>
        <translation>原來</translation>
    </message>
    <message>
        <source>修改后</source>
        <translation>修改後</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>还没有要修改的项目。</source>
        <translation>還沒有要修改的項目。</translation>
    </message>
    <message>
        <source>这些修改不会改变任何武将。</source>
        <translation>這些修改不會改變任何武將。</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>文件 [武将…]</source>
        <translation>檔案 [武將…]</translation>
    </message>
    <message>
        <source>文件 交换文件|- [武将…]</source>
        <translation>檔案 交換檔案|- [武將…]</translation>
    </message>
    <message>
        <source>文件 交换文件|-</source>
        <translation>檔案 交換檔案|-</translation>
    </message>
    <message>
        <source>文件 武将 项=值…</source>
        <translation>檔案 武將 項=值…</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>文件 来源武将 目标武将</source>
        <translation>檔案 來源武將 目標武將</translation>
    </message>
    <message>
        <source>文件 武将 武将</source>
        <translation>檔案 武將 武將</translation>
    </message>
    <message>
        <source>文件 另一个文件 武将[=目标]…</source>
        <translation>檔案 另一個檔案 武將[=目標]…</translation>
    </message>
    <message>
        <source>文件 [另一个文件 | --bak | --generation N]</source>
        <translation>檔案 [另一個檔案 | --bak | --generation N]</translation>
    </message>
    <message>
        <source>--generation 后面应是历史版本的序号（1 是最新的一个）。</source>
        <translation>--generation 後面應是歷史版本的序號（1 是最新的一個）。</translation>
    </message>
    <message>
        <source>--text 后面应是 original（原文，游戏字形）或 simplified（简体中文，转换）。</source>
        <translation>--text 後面應是 original（原文，遊戲字形）或 simplified（簡體中文，轉換）。</translation>
    </message>
    <message>
        <source>--format 后面应是 %1 或 tsv（只用于 show）。</source>
        <translation>--format 後面應是 %1 或 tsv（只用於 show）。</translation>
    </message>
    <message>
        <source>不认识的选项“%1”。</source>
        <translation>不認識的選項「%1」。</translation>
    </message>
    <message>
        <source>命令 %1 的参数应为：%2</source>
        <translation>命令 %1 的參數應為：%2</translation>
    </message>
    <message>
        <source>--bak 和 --generation 只用于 diff。</source>
        <translation>--bak 和 --generation 只用於 diff。</translation>
    </message>
    <message>
        <source>--format 只用于 show、export 和 import。</source>
        <translation>--format 只用於 show、export 和 import。</translation>
    </message>
    <message>
        <source>export 和 import 的 --format 应是 %1。</source>
        <translation>export 和 import 的 --format 應是 %1。</translation>
    </message>
    <message>
        <source>diff 要和一样东西比较：另一个文件、--bak 或 --generation N，只能选一个。</source>
        <translation>diff 要和一樣東西比較：另一個檔案、--bak 或 --generation N，只能選一個。</translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation>%1：%2
用法見 %1 --help。
</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>“%1”不是“项=值”的形式。</source>
        <translation>「%1」不是「項=值」的形式。</translation>
    </message>
    <message>
        <source>没有名为“%1”的项；项写标签（如 武力）、字段名（如 Wuli）或技能名（如 农业）。</source>
        <translation>沒有名為「%1」的項；項寫標籤（如 武力）、欄位名（如 Wuli）或技能名（如 农业）。</translation>
    </message>
    <message>
        <source>“%1”由保存写入，不能直接修改。</source>
        <translation>「%1」由儲存寫入，不能直接修改。</translation>
    </message>
    <message>
        <source>“%1”是文字，一次只能改一名武将。</source>
        <translation>「%1」是文字，一次只能改一名武將。</translation>
    </message>
    <message>
        <source>文件未保存，也未改动。再运行一次这条命令，就在文件现在的内容上修改；加上 --force 则用这里的修改覆盖其他程序的改动。</source>
        <translation>檔案未儲存，也未改動。再執行一次這條命令，就在檔案現在的內容上修改；加上 --force 則用這裡的修改覆蓋其他程式的改動。</translation>
    </message>
    <message>
        <source>文件未保存，也未改动。确实要写入这个只读文件时，加上 --force 再运行一次（保存后它仍是只读的）。</source>
        <translation>檔案未儲存，也未改動。確實要寫入這個唯讀檔案時，加上 --force 再執行一次（儲存後它仍是唯讀的）。</translation>
    </message>
    <message>
        <source>命令行上无法回答这个问题，什么也没有改动。确实要这样做时，加上 --force 再运行一次。</source>
        <translation>命令列上無法回答這個問題，什麼也沒有改動。確實要這樣做時，加上 --force 再執行一次。</translation>
    </message>
    <message>
        <source>不能导出到武将档“%1”本身：它会被表格覆盖。</source>
        <translation>不能匯出到武將檔「%1」本身：它會被表格覆蓋。</translation>
    </message>
    <message>
        <source>标准输入是终端，没有可导入的交换文件。请用管道或重定向把它传进来，例如 %1 import 文件 - &lt; 武将.csv。什么也没有改动。</source>
        <translation>標準輸入是終端機，沒有可匯入的交換檔案。請用管道或重新導向把它傳進來，例如 %1 import 檔案 - &lt; 武將.csv。什麼也沒有改動。</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>標準輸入</translation>
    </message>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation>匯入未完成，沒有變更任何武將：
</translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation>
……另有 %1 處錯誤。</translation>
    </message>
    <message>
        <source>“%1”不是武将编号（%2 到 %3），也不是它们的范围或列表（如 650-659,700）。</source>
        <translation>「%1」不是武將編號（%2 到 %3），也不是它們的範圍或列表（如 650-659,700）。</translation>
    </message>
    <message>
        <source>
什么也没有改动。</source>
        <translation>
什麼也沒有改動。</translation>
    </message>
    <message>
        <source>武将 %1 的各项与文件中的相同，文件未写入。</source>
        <translation>武將 %1 的各項與檔案中的相同，檔案未寫入。</translation>
    </message>
    <message>
        <source>已修改武将 %1。</source>
        <translation>已修改武將 %1。</translation>
    </message>
    <message>
        <source>文件未写入。</source>
        <translation>檔案未寫入。</translation>
    </message>
    <message>
        <source>来源和目标是同一个位置 %1。</source>
        <translation>來源和目標是同一個位置 %1。</translation>
    </message>
    <message>
        <source>已把武将 %1 复制到 %2。</source>
        <translation>已把武將 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>要交换的是两名不同的武将，这里两次都是 %1。</source>
        <translation>要交換的是兩名不同的武將，這裡兩次都是 %1。</translation>
    </message>
    <message>
        <source>“%1”应为 武将 或 武将=目标，两者都是武将编号（%2 到 %3）。</source>
        <translation>「%1」應為 武將 或 武將=目標，兩者都是武將編號（%2 到 %3）。</translation>
    </message>
    <message>
        <source>同一名武将被列出了两次。</source>
        <translation>同一名武將被列出了兩次。</translation>
    </message>
    <message>
        <source>两名武将被指定到同一个目标。</source>
        <translation>兩名武將被指定到同一個目標。</translation>
    </message>
    <message>
        <source>另一个文件就是“%1”本身；在同一个文件中复制武将请用 copy。</source>
        <translation>另一個檔案就是「%1」本身；在同一個檔案中複製武將請用 copy。</translation>
    </message>
    <message>
        <source>已从“%1”带来 %2 名武将：%3。</source>
        <translation>已從「%1」帶來 %2 名武將：%3。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>目标位置上已有武将：%1。
什么也没有改动。确实要用带来的武将替换他们时，加上 --force 再运行一次。</source>
        <translation>目標位置上已有武將：%1。
什麼也沒有改動。確實要用帶來的武將替換他們時，加上 --force 再執行一次。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between list items</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>“%1”还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。
</source>
        <translation>「%1」還沒有歷史版本：每次儲存前，檔案原來的內容會留作一個歷史版本。
</translation>
    </message>
    <message>
        <source>与文件现在相同</source>
        <translation>與檔案現在相同</translation>
    </message>
    <message>
        <source>%1 名武将不同：%2</source>
        <translation>%1 名武將不同：%2</translation>
    </message>
    <message>
        <source>没有第 %1 个历史版本：“%2”共有 %3 个。</source>
        <translation>沒有第 %1 個歷史版本：「%2」共有 %3 個。</translation>
    </message>
    <message>
        <source>历史版本 %1（%2）</source>
        <translation>歷史版本 %1（%2）</translation>
    </message>
    <message>
        <source>从 %1 到 %2：
</source>
        <translation>從 %1 到 %2：
</translation>
    </message>
    <message>
        <source>已保存“%1”，保存前的内容在“%1.bak”。</source>
        <translation>已儲存「%1」，儲存前的內容在「%1.bak」。</translation>
    </message>
    <message>
        <source>“%1”不是武将编号（%2 到 %3）。</source>
        <translation>「%1」不是武將編號（%2 到 %3）。</translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。
</source>
        <translation>程式內建的編碼對照表無法讀取，程式無法執行。
</translation>
    </message>
    <message>
        <source>程序内部出错，命令中止。
</source>
        <translation>程式內部出錯，命令中止。
</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1（不在选项中）</source>
        <translation>%1（不在選項中）</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>编号	姓名	统率	武力	智力	政治	魅力
</source>
        <translation>編號	姓名	統率	武力	智力	政治	魅力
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
        <translation>檔案「%1」可以開啟：%2 位元組，%3 個武將位置（%4 到 %5），其中 %6 名已登錄。
</translation>
    </message>
    <message>
        <source>  %1 %2（%3 个）：%4</source>
        <translation>  %1 %2（%3 個）：%4</translation>
    </message>
    <message>
        <source>按文件中的原文显示，每个字都能显示。
</source>
        <translation>按檔案中的原文顯示，每個字都能顯示。
</translation>
    </message>
    <message>
        <source>有 %1 处字节不是 Shift-JIS 的字，无法显示（显示为“�”）。保存不会改动它们，但修改所在的项会失去它们：
</source>
        <translation>有 %1 處位元組不是 Shift-JIS 的字，無法顯示（顯示為「�」）。儲存不會改動它們，但修改所在的項會失去它們：
</translation>
    </message>
    <message>
        <source>没有显示为“? ”的字。
</source>
        <translation>沒有顯示為「? 」的字。
</translation>
    </message>
    <message>
        <source>有 %1 个字是本程序无法显示的日文汉字，显示为“? ”。保存不会改动它们，但修改所在的项会失去它们：
</source>
        <translation>有 %1 個字是本程式無法顯示的日文漢字，顯示為「? 」。儲存不會改動它們，但修改所在的項會失去它們：
</translation>
    </message>
    <message>
        <source>export 头像 图片.png | import 头像 图片 | restore 头像</source>
        <translation>export 頭像 圖片.png | import 頭像 圖片 | restore 頭像</translation>
    </message>
    <message>
        <source>export 文件夹</source>
        <translation>export 資料夾</translation>
    </message>
    <message>
        <source>没有给出命令（show、export、import、set、check、copy、swap、merge、history、diff、face 或 faces）。</source>
        <translation>沒有給出命令（show、export、import、set、check、copy、swap、merge、history、diff、face 或 faces）。</translation>
    </message>
    <message>
        <source>不认识的命令“%1”（可用的命令：show、export、import、set、check、copy、swap、merge、history、diff、face、faces）。</source>
        <translation>不認識的命令「%1」（可用的命令：show、export、import、set、check、copy、swap、merge、history、diff、face、faces）。</translation>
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
        <translation>用法：%1 [選項] 命令 參數…
Quillmark 的命令列版本：不開視窗，檢視、匯出、匯入和修改三國志X的新武將檔（TPERSON.S10）。
修改過的檔案與視窗儲存的一樣：先備份為「檔案.bak」，再整個替換。

命令：
  show 檔案 [武將…]
      不給武將時列出全部武將：編號、姓名、統率、武力、智力、政治、魅力，以定位字元分隔。
      給出武將編號（650 到 759）時列出每名武將的每一項。
      --format tsv 總是給出上面的列表（只列給出的武將）；--format csv 或 json 把武將
      （預設全部）按交換檔案的格式寫到標準輸出，供指令碼讀取。
  export 檔案 交換檔案 [武將…]
      把武將（預設全部 110 名）匯出為交換檔案，與視窗的「匯出」相同。交換檔案寫 - 時
      寫到標準輸出。只替換一般檔案：符號連結保留，替換它指向的檔案；具名管道、裝置、
      資料夾和指向不存在的檔案的符號連結都被拒絕。
      交換檔案的格式按副檔名：.json 是 JSON，其他（.csv）是 CSV 表格；也可用 --format 指定。
  import 檔案 交換檔案
      從交換檔案（CSV 或 JSON，格式同上）匯入武將，與視窗的「匯入」相同，然後儲存。
      交換檔案寫 - 時從標準輸入讀取；也可以是具名管道。
      檔案有任何錯誤時什麼也不改；不認識的欄（或 JSON 的鍵）略過，並在報告中列出。
  set 檔案 武將 項=值…
      按編輯器「確認修改」的規則修改武將：任何一項被拒絕時什麼也不改，否則儲存。
      武將寫編號、範圍或用逗號隔開的列表（650、650-659、650-659,700）；幾名武將一起修改，
      其中一名不能改時（數值增減後超出範圍）誰也不改，並指出是哪一名。
      項寫標籤或欄位名（武力 或 Wuli）。數值寫整數（全形數字也可以），帶正負號時是增減
      （武力=+5、智力=-10），結果須在 0 到 65535 之間；選項寫選項的文字（簡體、繁體、英文、
      日文都可以）或序號（從 0 起）；父親、母親、配偶、相性寫人物編號、名字或「無」；
      姓、名、字、讀音、列傳寫文字，一次只能改一名武將。
      技能=农业,商业 只留下這些技能（技能= 去掉全部），技能=+农业 增加，技能=-农业 去掉；
      农业=1 或 农业=0 增減一項技能。
  check 檔案
      檢查檔案能否開啟；能開啟時給出概況，並列出顯示為「? 」的字。
  copy 檔案 來源武將 目標武將
      把一名武將整個（連同遊戲自己的位元組）複製到另一個位置，然後儲存。
  swap 檔案 武將 武將
      交換兩名武將的位置，然後儲存；指向他們的父親、母親、配偶、相性隨之改變。
  merge 檔案 另一個檔案 武將[=目標]…
      把另一個武將檔中的武將整個帶進來，然後儲存；另一個檔案只讀取，不會被寫入。
      武將寫另一個檔案中的編號，目標寫本檔案中的編號；不寫目標時依次放進本檔案的空位
      （類型為 255、姓和名都空的位置）。一起帶來的武將之間的關係隨之改變；
      指向沒有一起帶來的武將的關係改為「無」，並逐一列出。
  history 檔案
      列出每次儲存前留下的歷史版本：序號（1 是最新的）、時間，以及與檔案現在不同的武將。
  diff 檔案 另一個檔案 | --bak | --generation N
      逐個武將列出兩個狀態的不同：項目、舊值 → 新值。diff A B 從 A 到 B；
      --bak 和 --generation N 從備份或第 N 個歷史版本到檔案現在的內容。
      結束碼與 diff(1) 相同：0 相同，1 不同，2 出錯。
  face export 頭像 圖片.png
      把一個頭像（頭像編號 0 到 1593 或 2000 到 2049）存為 64 × 80 的 PNG，顏色與遊戲的完全相同。
  faces export 資料夾
      把全部頭像存為資料夾中的 face-0000.png … face-2049.png。
  face import 頭像 圖片 [--crop 左,上,寬,高]
      把圖片（PNG、JPEG、BMP、GIF 等）換成這個頭像：裁切（預設取圖片中間最大的 64:80 部分）、
      縮小，顏色減少到頭像的調色盤。只改動頭像檔案中這一個頭像，先備份為「頭像檔案.bak」；
      遊戲原來的頭像保留在 ~/.local/state/quillmark/faces/。
  face restore 頭像
      把頭像還原為遊戲原來的頭像，與替換前逐位元組相同。

選項：
  -f, --force    儲存前檔案被其他程式改動過、檔案是唯讀的、檔案正在視窗中開啟、
                 修改會把顯示為「? 」的字寫進檔案，或 copy、merge 的目標上已有武將時，
                 仍然繼續；沒有它時這些情況都會被拒絕。
  --text original | simplified
                 show、export、import、set 中姓、名、字和列傳的文字：original 是原文
                 （遊戲字形，不轉換、不丟字，只能輸入遊戲字庫裡的字）；simplified 是
                 簡體中文（轉換，預設）。
  --format csv | json | tsv
                 export、import 的交換檔案格式（csv 或 json），不給時按檔案的副檔名；
                 show 的輸出格式（見上）。
  --game 目錄    face 和 faces 使用的遊戲安裝目錄；不給時與視窗一樣尋找（登錄檔，
                 然後是記住的目錄）。
  --crop 左,上,寬,高
                 face import 取圖片中的這一部分（像素）。
  -h, --help     顯示本說明後結束。
  -v, --version  顯示版本後結束。

結束碼：0 完成；1 被拒絕，原因寫在標準錯誤上，檔案未改動；2 命令列用法有誤。
diff 除外（見上）。語言按 LANGUAGE、LC_ALL、LC_MESSAGES、LANG，視窗中選過語言時按視窗的設定。

例：
  %1 show TPERSON.S10 650
  %1 set TPERSON.S10 650 武力=99 性格=冷静 父亲=无 技能=农业,商业
  %1 set TPERSON.S10 650-659,700 武力=+5 技能=+农业
  %1 export TPERSON.S10 武將.csv
  %1 export TPERSON.S10 - 650 651 | less
  %1 show --format json TPERSON.S10 650
  %1 swap TPERSON.S10 650 655
  %1 merge TPERSON.S10 朋友的TPERSON.S10 660=651 661 662
  %1 face import 2000 我的照片.jpg --crop 120,40,480,600
</translation>
    </message>
    <message>
        <source>已把头像 %1 导出为“%2”。</source>
        <translation>已把頭像 %1 匯出為「%2」。</translation>
    </message>
    <message>
        <source>导出中止：已导出 %1 个头像（共 %2 个）。</source>
        <translation>匯出中止：已匯出 %1 個頭像（共 %2 個）。</translation>
    </message>
    <message>
        <source>已把 %1 个头像导出到“%2”。</source>
        <translation>已把 %1 個頭像匯出到「%2」。</translation>
    </message>
    <message>
        <source>已写入“%1”，写入前的内容在“%1.bak”。</source>
        <translation>已寫入「%1」，寫入前的內容在「%1.bak」。</translation>
    </message>
    <message>
        <source>已把头像 %1 换成“%2”。游戏原来的头像已留存，可用 face restore %1 恢复。</source>
        <translation>已把頭像 %1 換成「%2」。遊戲原來的頭像已保留，可用 face restore %1 還原。</translation>
    </message>
    <message>
        <source>头像 %1 已经是这张图片，头像文件未写入。</source>
        <translation>頭像 %1 已經是這張圖片，頭像檔案未寫入。</translation>
    </message>
    <message>
        <source>已把头像 %1 恢复为游戏原来的头像。</source>
        <translation>已把頭像 %1 還原為遊戲原來的頭像。</translation>
    </message>
    <message>
        <source>头像 %1 已经是游戏原来的头像，头像文件未写入。</source>
        <translation>頭像 %1 已經是遊戲原來的頭像，頭像檔案未寫入。</translation>
    </message>
    <message>
        <source>未找到三国志X的安装目录。请用 --game 目录 指定它，例如 %1 --game ~/.wine/drive_c/Koei/San10 faces export 头像。</source>
        <translation>找不到三國志X的安裝目錄。請用 --game 目錄 指定它，例如 %1 --game ~/.wine/drive_c/Koei/San10 faces export 頭像。</translation>
    </message>
    <message>
        <source>游戏的安装目录“%1”不存在或不是文件夹。</source>
        <translation>遊戲的安裝目錄「%1」不存在或不是資料夾。</translation>
    </message>
    <message>
        <source>--game 后面应是游戏的安装目录。</source>
        <translation>--game 後面應是遊戲的安裝目錄。</translation>
    </message>
    <message>
        <source>--crop 后面应是 左,上,宽,高 四个整数（像素，宽和高至少为 1），例如 --crop 100,50,640,800。</source>
        <translation>--crop 後面應是 左,上,寬,高 四個整數（像素，寬和高至少為 1），例如 --crop 100,50,640,800。</translation>
    </message>
    <message>
        <source>--game 和 --crop 只用于 face 和 faces。</source>
        <translation>--game 和 --crop 只用於 face 和 faces。</translation>
    </message>
    <message>
        <source>命令 faces 的参数应为：export 文件夹</source>
        <translation>命令 faces 的參數應為：export 資料夾</translation>
    </message>
    <message>
        <source>命令 face 的参数应为：export 头像 图片.png、import 头像 图片 或 restore 头像</source>
        <translation>命令 face 的參數應為：export 頭像 圖片.png、import 頭像 圖片 或 restore 頭像</translation>
    </message>
    <message>
        <source>“%1”不是头像编号（0 到 1593，或 2000 到 2049）。</source>
        <translation>「%1」不是頭像編號（0 到 1593，或 2000 到 2049）。</translation>
    </message>
    <message>
        <source>--crop 只用于 face import。</source>
        <translation>--crop 只用於 face import。</translation>
    </message>
    <message>
        <source>头像命令需要的模块 quillmark-cli-faces.so 没有找到或无法载入（查找了：%1）。请重新安装 Quillmark。什么也没有改动。
</source>
        <translation>頭像命令需要的模組 quillmark-cli-faces.so 找不到或無法載入（尋找了：%1）。請重新安裝 Quillmark。什麼也沒有改動。
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillmark：三国志X新武将档（TPERSON.S10）编辑器</source>
        <translation>Quillmark：三國志X新武將檔（TPERSON.S10）編輯器</translation>
    </message>
    <message>
        <source>打印程序找到的三国志X安装目录后退出（找不到时退出码为 1）。</source>
        <translation>印出程式找到的三國志X安裝目錄後結束（找不到時結束代碼為 1）。</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>启动后打开的新武将档，如 TPERSON.S10。</source>
        <translation>啟動後開啟的新武將檔，例如 TPERSON.S10。</translation>
    </message>
    <message>
        <source>[文件]</source>
        <translation>[檔案]</translation>
    </message>
    <message>
        <source>一次只能打开一个文件。</source>
        <translation>一次只能開啟一個檔案。</translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation>%1：%2
用法請見 %1 --help。
</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>无（%1）</source>
        <translation>無（%1）</translation>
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
        <translation>沒有不同。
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
        <translation>  （遊戲自用的位元組不同）
</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>比较武将</source>
        <translation>比較武將</translation>
    </message>
    <message>
        <source>较早：</source>
        <translation>較早：</translation>
    </message>
    <message>
        <source>→ 较新：</source>
        <translation>→ 較新：</translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation>武將 / 項目</translation>
    </message>
    <message>
        <source>较早</source>
        <translation>較早</translation>
    </message>
    <message>
        <source>较新</source>
        <translation>較新</translation>
    </message>
    <message>
        <source>恢复选中的武将</source>
        <translation>還原選取的武將</translation>
    </message>
    <message>
        <source>全部恢复</source>
        <translation>全部還原</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>（游戏自己的字节不同）</source>
        <translation>（遊戲自用的位元組不同）</translation>
    </message>
    <message>
        <source>“%1”与“%2”没有不同。</source>
        <translation>「%1」與「%2」沒有不同。</translation>
    </message>
    <message>
        <source>%1 名武将不同。勾选的武将会按“%2”恢复到编辑器中。</source>
        <translation>有 %1 名武將不同。勾選的武將會依照「%2」還原到編輯器中。</translation>
    </message>
    <message>
        <source>请先勾选要恢复的武将。</source>
        <translation>請先勾選要還原的武將。</translation>
    </message>
</context>
<context>
    <name>ComparePlan</name>
    <message>
        <source>“%1”不是完整的武将档。</source>
        <translation>「%1」不是完整的武將檔。</translation>
    </message>
    <message>
        <source>编辑器中的武将</source>
        <translation>編輯器中的武將</translation>
    </message>
    <message>
        <source>磁盘上的文件</source>
        <translation>磁碟上的檔案</translation>
    </message>
    <message>
        <source>备份（.bak）</source>
        <translation>備份（.bak）</translation>
    </message>
    <message>
        <source>历史版本 %1</source>
        <translation>歷史版本 %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>与编辑器中的武将相同</source>
        <translation>與編輯器中的武將相同</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>第 %1 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。</source>
        <translation>第 %1 列：有一個儲存格的引號直到檔案結尾都沒有結束，檔案可能在這一列的中間被截斷了。</translation>
    </message>
    <message>
        <source>第 %1 行：引号结束后应是分隔符或换行。</source>
        <translation>第 %1 列：引號結束後應為分隔符號或換行。</translation>
    </message>
    <message>
        <source>第 %1 行：未加引号的格子里有引号。</source>
        <translation>第 %1 列：未加引號的儲存格中有引號。</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation>匯入未完成，沒有變更任何武將：
</translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation>
……另有 %1 處錯誤。</translation>
    </message>
    <message>
        <source>已导入文件中的 %1 名武将，其中 %2 名有改动：</source>
        <translation>已匯入檔案中的 %1 名武將，其中 %2 名有變更：</translation>
    </message>
    <message>
        <source>
……另有 %1 名。</source>
        <translation>
……另有 %1 名。</translation>
    </message>
    <message>
        <source>
导入可以撤销，保存前不会写入存档。</source>
        <translation>
匯入可以復原，儲存前不會寫入檔案。</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。打开其他文件会丢失这些修改。</source>
        <translation>已確認的修改尚未儲存。開啟其他檔案會遺失這些修改。</translation>
    </message>
    <message>
        <source>文件“%1”已在另一个 Quillmark 窗口中打开。

两个窗口都修改并保存它时，后保存的一方会被告知文件已被改动，只能在覆盖对方的修改和放弃自己的修改之间选择。最好只在一个窗口中编辑它。

仍要在这里打开吗？</source>
        <translation>檔案「%1」已在另一個 Quillmark 視窗中開啟。

如果兩個視窗都修改並儲存它，較晚儲存的一方會被告知檔案已被變更，只能在覆寫對方的修改和放棄自己的修改之間選擇。最好只在一個視窗中編輯它。

仍要在這裡開啟嗎？</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。重新载入会丢失这些修改。</source>
        <translation>已確認的修改尚未儲存。重新載入會遺失這些修改。</translation>
    </message>
    <message>
        <source>文件“%1”在载入或上次保存之后被其他程序（例如游戏）改动了。

覆盖：用编辑器里的武将覆盖文件里的武将（其他程序的改动会丢失）；
重新载入：读入文件现在的内容（编辑器里未保存的修改会丢失）；
取消：不保存，什么也不改。</source>
        <translation>檔案「%1」在載入或上次儲存之後被其他程式（例如遊戲）變更了。

覆寫：用編輯器中的武將覆寫檔案中的武將（其他程式的變更會遺失）；
重新載入：讀取檔案目前的內容（編輯器中未儲存的修改會遺失）；
取消：不儲存，也不做任何變更。</translation>
    </message>
    <message>
        <source>文件“%1”是只读的：谁都没有写入它的权限，也许是有意防止它被改动。

仍要保存吗？保存后它仍是只读的。</source>
        <translation>檔案「%1」是唯讀的：任何人都沒有寫入它的權限，也許是有意防止它被變更。

仍要儲存嗎？儲存後它仍是唯讀的。</translation>
    </message>
    <message>
        <source>文件已保存，备份也已写好，但%1</source>
        <translation>檔案已儲存，備份也已寫好，但%1</translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation>沒有編號為 %1 的武將。</translation>
    </message>
    <message>
        <source>“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？</source>
        <translation>「%1」在檔案中含有本程式無法顯示的日文漢字（顯示為「? 」）。確認修改後，這些字將被替換為「? 」，遊戲中也會如此顯示。要繼續嗎？</translation>
    </message>
    <message>
        <source>”、“</source>
        <comment>between quoted labels</comment>
        <translation>」、「</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>確認修改</translation>
    </message>
    <message>
        <source>文件中的 %1 名武将与现有的完全相同，没有改动任何武将。</source>
        <translation>檔案中的 %1 名武將與現有的完全相同，沒有變更任何武將。</translation>
    </message>
    <message>
        <source>导入武将</source>
        <translation>匯入武將</translation>
    </message>
    <message>
        <source>已导出 %1 名武将到“%2”。</source>
        <translation>已匯出 %1 名武將到「%2」。</translation>
    </message>
    <message>
        <source>没有可以粘贴的武将。</source>
        <translation>沒有可以貼上的武將。</translation>
    </message>
    <message>
        <source>粘贴武将</source>
        <translation>貼上武將</translation>
    </message>
    <message>
        <source>%1 的“%2”（原文件中的武将 %3）</source>
        <translation>%1 的「%2」（原檔案中的武將 %3）</translation>
    </message>
    <message>
        <source>已粘贴 %1 名武将。</source>
        <translation>已貼上 %1 名武將。</translation>
    </message>
    <message>
        <source>
以下关系指向没有一起带来的武将，已改为“无”：
</source>
        <translation>
以下關係指向沒有一起帶入的武將，已改為「無」：
</translation>
    </message>
    <message>
        <source>请选择两名不同的武将来交换。</source>
        <translation>請選擇兩名不同的武將來交換。</translation>
    </message>
    <message>
        <source>交换武将</source>
        <translation>交換武將</translation>
    </message>
    <message>
        <source>已交换武将 %1 和 %2。</source>
        <translation>已交換武將 %1 和 %2。</translation>
    </message>
    <message>
        <source>没有这个武将位置。</source>
        <translation>沒有這個武將位置。</translation>
    </message>
    <message>
        <source>移动武将</source>
        <translation>移動武將</translation>
    </message>
    <message>
        <source>没有要恢复的武将。</source>
        <translation>沒有要還原的武將。</translation>
    </message>
    <message>
        <source>恢复武将</source>
        <translation>還原武將</translation>
    </message>
    <message>
        <source>已恢复 %1 名武将；保存后才写入文件。</source>
        <translation>已還原 %1 名武將；儲存後才會寫入檔案。</translation>
    </message>
    <message>
        <source>清除武将</source>
        <translation>清除武將</translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。切换文字的显示方式会按文件重新读入武将，所以要先保存这些修改；切换后也无法再撤销之前的修改。

保存并切换吗？</source>
        <translation>已確認的修改尚未儲存。切換文字的顯示方式會依檔案重新讀入武將，所以要先儲存這些修改；切換後也無法再復原先前的修改。

儲存並切換嗎？</translation>
    </message>
    <message>
        <source>两名武将不能放到同一个位置 %1。</source>
        <translation>兩名武將不能放到同一個位置 %1。</translation>
    </message>
    <message>
        <source>目标位置上已有武将：%1。

放进来的武将会替换他们（可以撤销）。要替换吗？</source>
        <translation>目標位置上已有武將：%1。

放進來的武將會替換他們（可以復原）。要替換嗎？</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>从其他武将档导入</source>
        <translation>從其他武將檔匯入</translation>
    </message>
    <message>
        <source>已从其他武将档导入 %1 名武将。</source>
        <translation>已從其他武將檔匯入 %1 名武將。</translation>
    </message>
    <message>
        <source>已把武将 %1 移到空位 %2。</source>
        <translation>已把武將 %1 移到空位 %2。</translation>
    </message>
    <message>
        <source>%1 的“%2”（武将 %3）</source>
        <translation>%1 的「%2」（武將 %3）</translation>
    </message>
    <message>
        <source>已清除 %1 名武将。以下关系指向被清除的武将，已改为“无”（可以撤销）：
</source>
        <translation>已清除 %1 名武將。以下關係指向被清除的武將，已改為「無」（可以復原）：
</translation>
    </message>
    <message>
        <source>这些武将的各项已是要改成的样子，没有改动任何武将。</source>
        <translation>這些武將的各項已是要改成的樣子，沒有改動任何武將。</translation>
    </message>
    <message>
        <source>修改多名武将</source>
        <translation>修改多名武將</translation>
    </message>
    <message>
        <source>已修改 %1 名武将。</source>
        <translation>已修改 %1 名武將。</translation>
    </message>
    <message>
        <source>
文件中不认识的列已略过：“%1”。</source>
        <translation>
檔案中不認得的欄已略過：「%1」。</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>%1的%2是 %3，加上 %4 就是 %5，超出了 %6 到 %7 的范围。</source>
        <translation>%1的%2是 %3，加上 %4 就是 %5，超出了 %6 到 %7 的範圍。</translation>
    </message>
    <message>
        <source>%1的%2是 %3，减去 %4 就是 %5，超出了 %6 到 %7 的范围。</source>
        <translation>%1的%2是 %3，減去 %4 就是 %5，超出了 %6 到 %7 的範圍。</translation>
    </message>
    <message>
        <source>请先单独修改这名武将，或把他从要修改的武将中去掉。</source>
        <translation>請先單獨修改這名武將，或把他從要修改的武將中去掉。</translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation>沒有編號為 %1 的武將。</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>缺少“Number”，不知道是哪一名武将。</source>
        <translation>缺少「Number」，不知道是哪一名武將。</translation>
    </message>
    <message>
        <source>与第 %1 个武将是同一名武将</source>
        <translation>與第 %1 個武將是同一名武將</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV 試算表 (*.csv)</translation>
    </message>
    <message>
        <source>武将交换文件 (%1)</source>
        <translation>武將交換檔案 (%1)</translation>
    </message>
    <message>
        <source>第 %1 个武将：%2</source>
        <translation>第 %1 個武將：%2</translation>
    </message>
    <message>
        <source>第 %1 个武将的“%2”：%3</source>
        <translation>第 %1 個武將的「%2」：%3</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>第 %1 行：这不是完整有效的 JSON（%2）。</source>
        <translation>第 %1 行：這不是完整有效的 JSON（%2）。</translation>
    </message>
    <message>
        <source>文件不是武将的 JSON 交换文件：应是一个含有“version”和“officers”数组的对象。</source>
        <translation>檔案不是武將的 JSON 交換檔案：應是一個含有「version」和「officers」陣列的物件。</translation>
    </message>
    <message>
        <source>文件的版本是 %1，这里只认识版本 %2。</source>
        <translation>檔案的版本是 %1，這裡只認得版本 %2。</translation>
    </message>
    <message>
        <source>应是一个对象（{…}）。</source>
        <translation>應是一個物件（{…}）。</translation>
    </message>
    <message>
        <source>应为人物编号或 null（无）</source>
        <translation>應為人物編號或 null（無）</translation>
    </message>
    <message>
        <source>应为文字或数字</source>
        <translation>應為文字或數字</translation>
    </message>
    <message>
        <source>“%1”应为技能名称的数组</source>
        <translation>「%1」應為特技名稱的陣列</translation>
    </message>
    <message>
        <source>“%1”中的“%2”不是技能的名称</source>
        <translation>「%1」中的「%2」不是特技的名稱</translation>
    </message>
</context>
<context>
    <name>FaceActions</name>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG 图片 (*.png);;JPEG 图片 (*.jpg *.jpeg);;BMP 图片 (*.bmp);;GIF 图片 (*.gif);;WebP 图片 (*.webp);;所有文件 (*)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG 圖片 (*.png);;JPEG 圖片 (*.jpg *.jpeg);;BMP 圖片 (*.bmp);;GIF 圖片 (*.gif);;WebP 圖片 (*.webp);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>把全部头像导出到文件夹</source>
        <translation>把全部頭像匯出到資料夾</translation>
    </message>
    <message>
        <source>导出头像…</source>
        <translation>匯出頭像…</translation>
    </message>
    <message>
        <source>换成自己的图片…</source>
        <translation>換成自己的圖片…</translation>
    </message>
    <message>
        <source>恢复原头像</source>
        <translation>還原原始頭像</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <source>没有找到游戏的头像文件。请先选择游戏的安装目录。</source>
        <translation>找不到遊戲的頭像檔案。請先選擇遊戲的安裝目錄。</translation>
    </message>
    <message>
        <source>正在导出头像到“%1”…</source>
        <translation>正在匯出頭像到「%1」…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>导出全部头像</source>
        <translation>匯出全部頭像</translation>
    </message>
    <message>
        <source>导出头像时内存不足。</source>
        <translation>匯出頭像時記憶體不足。</translation>
    </message>
    <message>
        <source>%1
已导出 %2 个头像到“%3”。</source>
        <translation>%1
已匯出 %2 個頭像到「%3」。</translation>
    </message>
    <message>
        <source>已取消：已导出 %1 个头像（共 %2 个）到“%3”。</source>
        <translation>已取消：已匯出 %1 個頭像（共 %2 個）到「%3」。</translation>
    </message>
    <message>
        <source>已导出 %1 个头像到“%2”。</source>
        <translation>已匯出 %1 個頭像到「%2」。</translation>
    </message>
    <message>
        <source>换成自己的头像</source>
        <translation>換成自己的頭像</translation>
    </message>
    <message>
        <source>图片已写入头像 %1，武将 %2 的头像改为 %1；保存新武将档后，游戏中也会这样显示。“撤销”可换回原来的头像编号，右键点头像选“恢复原头像”可把头像文件恢复原样。</source>
        <translation>圖片已寫入頭像 %1，武將 %2 的頭像改為 %1；儲存新武將檔後，遊戲中也會這樣顯示。「復原」可換回原來的頭像編號，在頭像上按右鍵選「還原原始頭像」可把頭像檔案還原成原樣。</translation>
    </message>
    <message>
        <source>头像 %1 没有换过，不需要恢复。</source>
        <translation>頭像 %1 沒有換過，不需要還原。</translation>
    </message>
    <message>
        <source>把头像 %1 恢复成游戏原来的样子吗？现在的图片会留在历史版本中。</source>
        <translation>要把頭像 %1 還原成遊戲原來的樣子嗎？現在的圖片會保留在歷史版本中。</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>头像 %1 已经是游戏原来的样子。</source>
        <translation>頭像 %1 已經是遊戲原來的樣子。</translation>
    </message>
</context>
<context>
    <name>FaceCropDialog</name>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>换成自己的图片</source>
        <translation>換成自己的圖片</translation>
    </message>
    <message>
        <source>拖动方框选择头像的部分，滚动滚轮放大或缩小。</source>
        <translation>拖曳方框選擇頭像的部分，捲動滑鼠滾輪放大或縮小。</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>游戏中的样子（原大与两倍）：</source>
        <translation>遊戲中的樣子（原始大小與兩倍）：</translation>
    </message>
    <message>
        <source>游戏自带的武将也可能使用主头像文件中的头像，换掉它，这些武将的样子也会跟着变。写入前会备份头像文件并保留原来的头像，随时可以恢复。</source>
        <translation>遊戲內建的武將也可能使用主頭像檔案中的頭像，換掉它，這些武將的樣子也會跟著改變。寫入前會備份頭像檔案並保留原來的頭像，隨時可以還原。</translation>
    </message>
    <message>
        <source>写入头像编号：</source>
        <translation>寫入頭像編號：</translation>
    </message>
    <message>
        <source>这个文件中没有武将使用头像 %1。</source>
        <translation>這個檔案中沒有武將使用頭像 %1。</translation>
    </message>
    <message>
        <source>这个文件中使用头像 %1 的武将：%2</source>
        <translation>這個檔案中使用頭像 %1 的武將：%2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>无法读取头像 %1。</source>
        <translation>無法讀取頭像 %1。</translation>
    </message>
    <message>
        <source>没有可以写入的头像。</source>
        <translation>沒有可以寫入的頭像。</translation>
    </message>
</context>
<context>
    <name>FaceHistory</name>
    <message>
        <source>恢复原头像</source>
        <translation>還原原始頭像</translation>
    </message>
    <message>
        <source>换成自己的图片</source>
        <translation>換成自己的圖片</translation>
    </message>
    <message>
        <source>头像改动的时间</source>
        <translation>頭像變更的時間</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>頭像</translation>
    </message>
    <message>
        <source>改动</source>
        <translation>變更</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>“%1”不是能读取的图片。请选择 PNG、JPEG、BMP、GIF 或 WebP 图片。</source>
        <translation>「%1」不是可以讀取的圖片。請選擇 PNG、JPEG、BMP、GIF 或 WebP 圖片。</translation>
    </message>
    <message>
        <source>无法读取图片“%1”：%2</source>
        <translation>無法讀取圖片「%1」：%2</translation>
    </message>
    <message>
        <source>图片“%1”有 %2 × %3 像素，太大了（最多 %4 万像素）。请先把它缩小再用。</source>
        <translation>圖片「%1」有 %2 × %3 像素，太大了（最多 %4 萬像素）。請先把它縮小再使用。</translation>
    </message>
    <message>
        <source>裁剪范围（左 %1，上 %2，宽 %3，高 %4）不在图片（%5 × %6 像素）之内。</source>
        <translation>裁切範圍（左 %1，上 %2，寬 %3，高 %4）不在圖片（%5 × %6 像素）之內。</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>“%1”：%2</source>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”。请检查它的上级文件夹是否存在、是否可写。</source>
        <translation>無法建立資料夾「%1」。請檢查它的上層資料夾是否存在、是否可寫入。</translation>
    </message>
    <message>
        <source>原来的头像无法留存，所以没有替换：%1</source>
        <translation>原來的頭像無法保留，所以沒有替換：%1</translation>
    </message>
    <message>
        <source>“%1”不是本程序留下的文件。请把它移走后再试。</source>
        <translation>「%1」不是本程式留下的檔案。請把它移走後再試。</translation>
    </message>
    <message>
        <source>“%1”不存在，或不是本程序留下的文件。</source>
        <translation>「%1」不存在，或不是本程式留下的檔案。</translation>
    </message>
    <message>
        <source>无法读取留存的头像“%1”：%2</source>
        <translation>無法讀取保留的頭像「%1」：%2</translation>
    </message>
    <message>
        <source>留存的头像“%1”只有 %2 字节，不是完整的头像（%3 字节）。</source>
        <translation>保留的頭像「%1」只有 %2 位元組，不是完整的頭像（%3 位元組）。</translation>
    </message>
    <message>
        <source>头像 %1 没有留存的原头像：它还没有被本程序替换过。</source>
        <translation>頭像 %1 沒有保留的原始頭像：它還沒有被本程式替換過。</translation>
    </message>
    <message>
        <source>图片的颜色无法减少到 236 种（颜色量化出错，代码 %1）。请换一张图片再试。</source>
        <translation>圖片的顏色無法減少到 236 種（色彩量化出錯，代碼 %1）。請換一張圖片再試。</translation>
    </message>
    <message>
        <source>头像图片应是 %1 × %2 像素，这张是 %3 × %4。</source>
        <translation>頭像圖片應是 %1 × %2 像素，這張是 %3 × %4。</translation>
    </message>
    <message>
        <source>头像编号 %1 没有头像：头像编号是 0 到 1593（其中有些编号空缺）和 2000 到 2049。</source>
        <translation>頭像編號 %1 沒有頭像：頭像編號是 0 到 1593（其中有些編號空缺）和 2000 到 2049。</translation>
    </message>
    <message>
        <source>头像文件只有 %1 字节，装不下全部 1541 个头像（至少应有 %2 字节）；它可能不完整或不是游戏的头像文件。</source>
        <translation>頭像檔案只有 %1 位元組，容納不下全部 1541 個頭像（至少應有 %2 位元組）；它可能不完整或不是遊戲的頭像檔案。</translation>
    </message>
    <message>
        <source>追加头像文件只有 %1 字节，装不下它的索引表（至少应有 %2 字节）；它可能不完整或不是游戏的追加头像文件。</source>
        <translation>追加頭像檔案只有 %1 位元組，容納不下它的索引表（至少應有 %2 位元組）；它可能不完整或不是遊戲的追加頭像檔案。</translation>
    </message>
    <message>
        <source>追加头像文件的索引表把头像 %1 放在第 %2 字节，但那里没有完整的头像（文件有 %3 字节）；文件可能已损坏。</source>
        <translation>追加頭像檔案的索引表把頭像 %1 放在第 %2 位元組，但那裡沒有完整的頭像（檔案有 %3 位元組）；檔案可能已損毀。</translation>
    </message>
    <message>
        <source>无法读取头像文件“%1”：%2</source>
        <translation>無法讀取頭像檔案「%1」：%2</translation>
    </message>
    <message>
        <source>头像文件和备份都未改动。</source>
        <translation>頭像檔案和備份都未變更。</translation>
    </message>
    <message>
        <source>没有找到头像 %1 所在的头像文件。请先选择游戏的安装目录。</source>
        <translation>找不到頭像 %1 所在的頭像檔案。請先選擇遊戲的安裝目錄。</translation>
    </message>
    <message>
        <source>无法写入头像文件“%1”：%2%3</source>
        <translation>無法寫入頭像檔案「%1」：%2%3</translation>
    </message>
    <message>
        <source>没有写入头像文件“%1”：%2%3</source>
        <translation>沒有寫入頭像檔案「%1」：%2%3</translation>
    </message>
    <message>
        <source>头像文件“%1”是只读的，所以没有替换头像。确实要替换时，请先让它可写（例如 chmod u+w）。%2</source>
        <translation>頭像檔案「%1」是唯讀的，所以沒有替換頭像。確實要替換時，請先讓它可寫入（例如 chmod u+w）。%2</translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2头像文件“%3”和原来的备份都未改动。</source>
        <translation>無法寫入備份「%1」：%2頭像檔案「%3」和原來的備份都未變更。</translation>
    </message>
    <message>
        <source>头像文件“%1”在写入的同时被其他程序改动了，所以没有覆盖它。请等那个程序写完后再试。</source>
        <translation>頭像檔案「%1」在寫入的同時被其他程式變更了，所以沒有覆寫它。請等該程式寫入完成後再試。</translation>
    </message>
    <message>
        <source>无法写入头像文件“%1”：%2头像文件未改动，备份“%3”是它的完整副本。</source>
        <translation>無法寫入頭像檔案「%1」：%2頭像檔案未變更，備份「%3」是它的完整副本。</translation>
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
        <translation>猛將</translation>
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
        <translation>將軍</translation>
    </message>
    <message>
        <source>万能</source>
        <translation>萬能</translation>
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
        <translation>冷靜</translation>
    </message>
    <message>
        <source>刚胆</source>
        <translation>剛膽</translation>
    </message>
    <message>
        <source>猪突</source>
        <translation>豬突</translation>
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
        <translation>武藝</translation>
    </message>
    <message>
        <source>收集</source>
        <translation>收集</translation>
    </message>
    <message>
        <source>读书</source>
        <translation>讀書</translation>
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
        <translation>頭像</translation>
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
        <translation>配偶</translation>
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
        <translation>名聲</translation>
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
        <translation>智力</translation>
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
        <translation>關心</translation>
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
        <translation>登錄</translation>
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
        <translation>讀音</translation>
    </message>
    <message>
        <source>列传</source>
        <translation>列傳</translation>
    </message>
</context>
<context>
    <name>FileHistory</name>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>無法建立資料夾「%1」：%2</translation>
    </message>
    <message>
        <source>“%1”是一个符号链接，不是文件夹。为了不把历史版本写到它指向的地方，没有使用它；请删除这个链接后再保存。</source>
        <translation>「%1」是一個符號連結，不是資料夾。為了不把歷史版本寫到它指向的地方，沒有使用它；請刪除這個連結後再儲存。</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。请把它移走或删除后再保存。</source>
        <translation>「%1」不是資料夾。請把它移走或刪除後再儲存。</translation>
    </message>
    <message>
        <source>文件夹“%1”属于另一个用户，里面的文件不一定是你保存的，所以没有使用它。请把它移走或删除后再保存。</source>
        <translation>資料夾「%1」屬於另一個使用者，裡面的檔案不一定是你儲存的，所以沒有使用它。請把它移走或刪除後再儲存。</translation>
    </message>
    <message>
        <source>历史版本没有保存：%1</source>
        <translation>歷史版本未儲存：%1</translation>
    </message>
    <message>
        <source>无法读取历史版本“%1”：%2</source>
        <translation>無法讀取歷史版本「%1」：%2</translation>
    </message>
    <message>
        <source>“%1”不是这个用户保存时留下的历史版本，没有读取。</source>
        <translation>「%1」不是這個使用者儲存時留下的歷史版本，沒有讀取。</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>这不是一个有效的整数。</source>
        <translation>這不是一個有效的整數。</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>历史版本</source>
        <translation>歷史版本</translation>
    </message>
    <message>
        <source>每次保存前，“%1”原来的内容会留作一个历史版本。选中一个版本，点“比较…”查看它与编辑器中的武将有什么不同，并可以把武将恢复过来。</source>
        <translation>每次儲存前，「%1」原來的內容會保留為一個歷史版本。選取一個版本，按「比較…」查看它與編輯器中的武將有什麼不同，並可以把武將還原回來。</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>比較…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。</source>
        <translation>還沒有歷史版本：每次儲存前，檔案原來的內容會保留為一個歷史版本。</translation>
    </message>
    <message>
        <source>头像文件的改动（用“恢复原头像”可以换回游戏原来的头像）：</source>
        <translation>頭像檔案的變更（用「還原原始頭像」可以換回遊戲原來的頭像）：</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>保存时被替换的版本</source>
        <translation>儲存時被取代的版本</translation>
    </message>
    <message>
        <source>不同的武将</source>
        <translation>不同的武將</translation>
    </message>
    <message>
        <source>武将</source>
        <translation>武將</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>从其他武将档导入</source>
        <translation>從其他武將檔匯入</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>姓名</translation>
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
        <translation>智力</translation>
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
        <translation>匯入到</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>会改动的关系：</source>
        <translation>會變更的關係：</translation>
    </message>
    <message>
        <source>导入是一步操作，可以撤销；保存前不会写入存档。另一个武将档不会被改动。</source>
        <translation>匯入是單一操作，可以復原；儲存前不會寫入檔案。另一個武將檔不會被變更。</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>从“%1”导入武将。勾选要导入的武将，并为每名武将选择本档中的位置；空位排在前面。</source>
        <translation>從「%1」匯入武將。勾選要匯入的武將，並為每名武將選擇本檔中的位置；空位排在前面。</translation>
    </message>
    <message>
        <source>
这个武将档中没有登录的武将，下面列出了它的全部 %1 个位置。</source>
        <translation>
這個武將檔中沒有已登錄的武將，下面列出了它的全部 %1 個位置。</translation>
    </message>
    <message>
        <source>%1（空位）</source>
        <translation>%1（空位）</translation>
    </message>
    <message>
        <source>%1（有武将）</source>
        <translation>%1（有武將）</translation>
    </message>
    <message>
        <source>没有空出的位置</source>
        <translation>沒有空出的位置</translation>
    </message>
    <message>
        <source>与其他武将的位置相同</source>
        <translation>與其他武將的位置相同</translation>
    </message>
    <message>
        <source>将覆盖 %1</source>
        <translation>將覆寫 %1</translation>
    </message>
    <message>
        <source>没有关系需要改动。</source>
        <translation>沒有需要變更的關係。</translation>
    </message>
    <message>
        <source>请至少勾选一名要导入的武将。</source>
        <translation>請至少勾選一名要匯入的武將。</translation>
    </message>
    <message>
        <source>有武将还没有位置。请为它选择一个位置，或者取消勾选。</source>
        <translation>有武將還沒有位置。請為它選擇一個位置，或者取消勾選。</translation>
    </message>
    <message>
        <source>有两名武将都要导入到 %1。请为其中一名另选位置。</source>
        <translation>有兩名武將都要匯入到 %1。請為其中一名另選位置。</translation>
    </message>
    <message>
        <source>……另有 %1 名。</source>
        <translation>……另有 %1 名。</translation>
    </message>
    <message>
        <source>以下位置已有武将，导入会覆盖它们（可以撤销，保存前不会写入存档）：
</source>
        <translation>以下位置已有武將，匯入會覆寫它們（可以復原，儲存前不會寫入檔案）：
</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>覆寫</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>%1 的“%2”：武将 %3 → %4（一起导入）</source>
        <translation>%1 的「%2」：武將 %3 → %4（一起匯入）</translation>
    </message>
    <message>
        <source>%1 的“%2”：原文件中的武将 %3 没有一起导入，改为“无”</source>
        <translation>%1 的「%2」：原檔案中的武將 %3 沒有一起匯入，改為「無」</translation>
    </message>
    <message>
        <source>本档 %1 的“%2”：武将 %3 将是导入的 %4</source>
        <translation>本檔 %1 的「%2」：武將 %3 將是匯入的 %4</translation>
    </message>
</context>
<context>
    <name>OfficerCsv</name>
    <message>
        <source>编号</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>第 %1 行“%2”列：%3</source>
        <translation>第 %1 列「%2」欄：%3</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>\x00 会截断读音</source>
        <translation>\x00 會截斷讀音</translation>
    </message>
    <message>
        <source>“\”后应是“\”或“x”加两位十六进制数</source>
        <translation>「\」後面應是「\」或「x」加兩位十六進位數</translation>
    </message>
    <message>
        <source>读音不能换行，也不能有空字符</source>
        <translation>讀音不能換行，也不能有空字元</translation>
    </message>
    <message>
        <source>“%1”没有 GBK 编码</source>
        <translation>「%1」沒有 GBK 編碼</translation>
    </message>
    <message>
        <source>请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。</source>
        <translation>請在試算表程式中將它另存為「CSV UTF-8」格式後重新匯入。</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 Shift-JIS）保存的，也可能根本不是表格文件。</source>
        <translation>檔案不是 UTF-8、GBK 或帶有標記（BOM）的 UTF-16 編碼文字：它可能是以其他編碼（例如日文的 Shift-JIS）儲存的，也可能根本不是試算表檔案。</translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-16 编码，内容却不是有效的 UTF-16。</source>
        <translation>檔案開頭標明是 UTF-16 編碼，內容卻不是有效的 UTF-16。</translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。</source>
        <translation>檔案開頭標明是 UTF-8 編碼，其中卻有不是 UTF-8 的位元組。</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节</source>
        <translation>有 %1 位元組，最多 %2 位元組</translation>
    </message>
    <message>
        <source>“%1”应为 1（有此技能）或空白</source>
        <translation>「%1」應為 1（有此特技）或空白</translation>
    </message>
    <message>
        <source>文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。请重新导出或重新保存后再导入。</source>
        <translation>檔案在這一列的中間就結束了（每一列都應以換行結束），檔案不完整。請重新匯出或重新儲存後再匯入。</translation>
    </message>
    <message>
        <source>文件是空的，没有标题行。</source>
        <translation>檔案是空的，沒有標題列。</translation>
    </message>
    <message>
        <source>“%1”列出现了不止一次。</source>
        <translation>「%1」欄出現了不止一次。</translation>
    </message>
    <message>
        <source>有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。</source>
        <translation>有 %1 個儲存格，標題列有 %2 個；這一列不完整，或多了、少了分隔符號。</translation>
    </message>
    <message>
        <source>第 %1 格所在的列没有列名。</source>
        <translation>第 %1 個儲存格所在的欄沒有欄名。</translation>
    </message>
    <message>
        <source>无法导入“%1”：%2</source>
        <translation>無法匯入「%1」：%2</translation>
    </message>
    <message>
        <source>无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。</source>
        <translation>無法匯出到「%1」：%2檔案未寫入；原有的檔案（如果有）未變更。</translation>
    </message>
    <message>
        <source>文件里没有武将。</source>
        <translation>檔案中沒有武將。</translation>
    </message>
    <message>
        <source>文件里有 %1 名武将；导入到选中的武将时文件里只能有一名。</source>
        <translation>檔案中有 %1 名武將；匯入到選取的武將時，檔案中只能有一名。</translation>
    </message>
    <message>
        <source>缺少“编号”列，不知道每行是哪一名武将。</source>
        <translation>缺少「編號」欄，無法得知每一列是哪一名武將。</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 的武将编号</source>
        <translation>應為 %1 到 %2 的武將編號</translation>
    </message>
    <message>
        <source>与第 %1 行是同一名武将</source>
        <translation>與第 %1 列是同一名武將</translation>
    </message>
</context>
<context>
    <name>OfficerFile</name>
    <message>
        <source>文件“%1”只有 %2 字节，不足 %3 字节，不是完整的新武将登陆文件。</source>
        <translation>檔案「%1」只有 %2 位元組，不足 %3 位元組，不是完整的新武將登錄檔案。</translation>
    </message>
    <message>
        <source>武将 %1 的“%2”中的“%3”无法写入游戏的文件：游戏的字库里没有对应的字。</source>
        <translation>武將 %1 的「%2」中的「%3」無法寫入遊戲的檔案：遊戲的字型中沒有對應的字。</translation>
    </message>
    <message>
        <source>请选择游戏的 TPERSON.S10 文件。</source>
        <translation>請選擇遊戲的 TPERSON.S10 檔案。</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2%3</source>
        <translation>無法開啟檔案「%1」：%2%3</translation>
    </message>
    <message>
        <source>文件和备份都未改动。</source>
        <translation>檔案和備份都未變更。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2%3</source>
        <translation>無法儲存檔案「%1」：%2%3</translation>
    </message>
    <message>
        <source>文件“%1”在打开之后被其他程序截短了，现在只有 %2 字节。请关闭正在写它的程序（例如游戏）后再保存。%3</source>
        <translation>檔案「%1」在開啟之後被其他程式截短了，現在只有 %2 位元組。請關閉正在寫入它的程式（例如遊戲）後再儲存。%3</translation>
    </message>
    <message>
        <source>%1文件未保存；文件和备份都未改动。</source>
        <translation>%1檔案未儲存；檔案和備份都未變更。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2请换用别的字后再保存。%3</source>
        <translation>無法儲存檔案「%1」：%2請改用其他字後再儲存。%3</translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2文件“%3”和原来的备份都未改动。</source>
        <translation>無法寫入備份「%1」：%2檔案「%3」和原來的備份都未變更。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2文件未改动，备份“%3”是它的完整副本。</source>
        <translation>無法儲存檔案「%1」：%2檔案未變更，備份「%3」是它的完整副本。</translation>
    </message>
    <message>
        <source>保存文件“%1”时，其他程序（例如游戏）同时写入了它，它写入的内容没能放回文件：%2文件现在是编辑器保存的内容，备份“%3”是双方写入之前的内容。</source>
        <translation>儲存檔案「%1」時，其他程式（例如遊戲）同時寫入了它，該程式寫入的內容未能放回檔案：%2檔案現在是編輯器儲存的內容，備份「%3」是雙方寫入之前的內容。</translation>
    </message>
</context>
<context>
    <name>OfficerList</name>
    <message>
        <source>查找条件请输入整数，例如 80；留空表示不按这一项查找。</source>
        <translation>尋找條件請輸入整數，例如 80；留空表示不依這一項尋找。</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>比較…</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>確認修改</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>放棄修改</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>武将编号 %1 不在 %2 到 %3 之间，未作修改。</source>
        <translation>武將編號 %1 不在 %2 到 %3 之間，未做修改。</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>请输入 0 到 65535 之间的整数，可以留空表示不改动。</source>
        <translation>請輸入 0 到 65535 之間的整數，留空表示不變更。</translation>
    </message>
    <message>
        <source>数值 %1 超出范围，应在 0 到 65535 之间。</source>
        <translation>數值 %1 超出範圍，應在 0 到 65535 之間。</translation>
    </message>
    <message>
        <source>“%1”中不能有换行。</source>
        <translation>「%1」中不能有換行。</translation>
    </message>
    <message>
        <source>请删去换行后重新导入。</source>
        <translation>請刪除換行後重新匯入。</translation>
    </message>
    <message>
        <source>请删去换行后再确认修改。</source>
        <translation>請刪除換行後再確認修改。</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后重新导入。</source>
        <translation>「%1」中的「%2」無法寫入遊戲的檔案：遊戲的字型中沒有對應的字。請改用其他字後重新匯入。</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后再确认修改。</source>
        <translation>「%1」中的「%2」無法寫入遊戲的檔案：遊戲的字型中沒有對應的字。請改用其他字後再確認修改。</translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后重新导入。</source>
        <translation>「%1」中有 GBK 無法表示的字元，請刪除後重新匯入。</translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后再确认修改。</source>
        <translation>「%1」中有 GBK 無法表示的字元，請刪除後再確認修改。</translation>
    </message>
</context>
<context>
    <name>RegistryInstallDir</name>
    <message>
        <source>三国志X的注册表安装路径无法读取，请手动选择安装目录。</source>
        <translation>無法讀取登錄檔中三國志X的安裝路徑，請手動選擇安裝目錄。</translation>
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
        <translation>無</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>它是一个文件夹，不是普通文件。</source>
        <translation>它是一個資料夾，不是一般檔案。</translation>
    </message>
    <message>
        <source>它是一个命名管道（FIFO），不是普通文件。</source>
        <translation>它是一個具名管道（FIFO），不是一般檔案。</translation>
    </message>
    <message>
        <source>它是一个设备，不是普通文件。</source>
        <translation>它是一個裝置，不是一般檔案。</translation>
    </message>
    <message>
        <source>它是一个套接字，不是普通文件。</source>
        <translation>它是一個通訊端（socket），不是一般檔案。</translation>
    </message>
    <message>
        <source>它是一个特殊文件，不是普通文件。</source>
        <translation>它是一個特殊檔案，不是一般檔案。</translation>
    </message>
    <message>
        <source>它有 %1 字节，超过了 %2 字节的上限。</source>
        <translation>它有 %1 位元組，超過了 %2 位元組的上限。</translation>
    </message>
    <message>
        <source>磁盘空间不足。请腾出一些空间后再试。</source>
        <translation>磁碟空間不足。請騰出一些空間後再試。</translation>
    </message>
    <message>
        <source>磁盘空间不足（超出了磁盘配额）。请腾出一些空间后再试。</source>
        <translation>磁碟空間不足（超出了磁碟配額）。請騰出一些空間後再試。</translation>
    </message>
    <message>
        <source>文件超过了这个磁盘允许的大小。</source>
        <translation>檔案超過了這個磁碟允許的大小。</translation>
    </message>
    <message>
        <source>没有权限。请检查文件和所在文件夹的权限。</source>
        <translation>沒有權限。請檢查檔案及其所在資料夾的權限。</translation>
    </message>
    <message>
        <source>操作不被允许。请检查文件和所在文件夹的权限，以及文件是否被设为不可更改。</source>
        <translation>不允許此操作。請檢查檔案及其所在資料夾的權限，以及檔案是否被設為不可變更。</translation>
    </message>
    <message>
        <source>所在的文件系统是只读的。请以可写方式挂载该磁盘，或把文件复制到可写的位置。</source>
        <translation>所在的檔案系統是唯讀的。請以可寫入的方式掛載該磁碟，或把檔案複製到可寫入的位置。</translation>
    </message>
    <message>
        <source>这是一个文件夹。请把它移走或改名后再试。</source>
        <translation>這是一個資料夾。請把它移走或重新命名後再試。</translation>
    </message>
    <message>
        <source>文件或文件夹不存在。请检查它是否被移动、改名或删除。</source>
        <translation>檔案或資料夾不存在。請檢查它是否已被移動、重新命名或刪除。</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹。请检查文件的位置。</source>
        <translation>路徑中有一部分不是資料夾。請檢查檔案的位置。</translation>
    </message>
    <message>
        <source>已有同名的文件或文件夹。请把它移走或改名后再试。</source>
        <translation>已有同名的檔案或資料夾。請把它移走或重新命名後再試。</translation>
    </message>
    <message>
        <source>文件夹不是空的。</source>
        <translation>資料夾不是空的。</translation>
    </message>
    <message>
        <source>读写磁盘时出错。请检查磁盘或存储设备是否正常连接。</source>
        <translation>讀寫磁碟時發生錯誤。請檢查磁碟或儲存裝置是否正常連接。</translation>
    </message>
    <message>
        <source>文件正被占用。请关闭正在使用它的程序后再试。</source>
        <translation>檔案正在使用中。請關閉正在使用它的程式後再試。</translation>
    </message>
    <message>
        <source>文件或磁盘正被占用。请关闭正在使用它的程序后再试。</source>
        <translation>檔案或磁碟正在使用中。請關閉正在使用它的程式後再試。</translation>
    </message>
    <message>
        <source>文件暂时无法使用。请稍后再试。</source>
        <translation>檔案暫時無法使用。請稍後再試。</translation>
    </message>
    <message>
        <source>操作被中断了。请再试一次。</source>
        <translation>操作被中斷了。請再試一次。</translation>
    </message>
    <message>
        <source>打开的文件太多。请关闭一些程序后再试。</source>
        <translation>開啟的檔案太多。請關閉一些程式後再試。</translation>
    </message>
    <message>
        <source>系统打开的文件太多。请关闭一些程序后再试。</source>
        <translation>系統開啟的檔案太多。請關閉一些程式後再試。</translation>
    </message>
    <message>
        <source>文件名或路径太长。请把文件放到路径短一些的文件夹里。</source>
        <translation>檔案名稱或路徑太長。請把檔案放到路徑較短的資料夾中。</translation>
    </message>
    <message>
        <source>符号链接层数太多或形成了循环。请检查路径中的符号链接。</source>
        <translation>符號連結層數太多或形成了循環。請檢查路徑中的符號連結。</translation>
    </message>
    <message>
        <source>文件跨越了不同的磁盘或文件系统。请把文件放在一个普通的文件夹里再试。</source>
        <translation>檔案跨越了不同的磁碟或檔案系統。請把檔案放在一般的資料夾中再試。</translation>
    </message>
    <message>
        <source>文件夹中的链接太多。</source>
        <translation>資料夾中的連結太多。</translation>
    </message>
    <message>
        <source>设备不可用。请检查磁盘是否仍然连接。</source>
        <translation>裝置無法使用。請檢查磁碟是否仍然連接。</translation>
    </message>
    <message>
        <source>内存不足。请关闭一些程序后再试。</source>
        <translation>記憶體不足。請關閉一些程式後再試。</translation>
    </message>
    <message>
        <source>网络文件系统上的文件已失效。请重新挂载该网络磁盘，或重新打开文件。</source>
        <translation>網路檔案系統上的檔案已失效。請重新掛載該網路磁碟，或重新開啟檔案。</translation>
    </message>
    <message>
        <source>访问磁盘或网络超时。请检查网络磁盘的连接后再试。</source>
        <translation>存取磁碟或網路逾時。請檢查網路磁碟的連線後再試。</translation>
    </message>
    <message>
        <source>网络磁盘所在的主机无法访问。请检查网络连接。</source>
        <translation>無法連線到網路磁碟所在的主機。請檢查網路連線。</translation>
    </message>
    <message>
        <source>网络不可用。请检查网络连接后再试。</source>
        <translation>網路無法使用。請檢查網路連線後再試。</translation>
    </message>
    <message>
        <source>与网络磁盘的连接中断了。请检查网络连接后再试。</source>
        <translation>與網路磁碟的連線中斷了。請檢查網路連線後再試。</translation>
    </message>
    <message>
        <source>网络磁盘未连接。请重新连接后再试。</source>
        <translation>網路磁碟未連線。請重新連線後再試。</translation>
    </message>
    <message>
        <source>系统无法为文件加锁。请稍后再试。</source>
        <translation>系統無法鎖定檔案。請稍後再試。</translation>
    </message>
    <message>
        <source>文件名含有这个磁盘不接受的字符。请给文件或文件夹换一个名字。</source>
        <translation>檔案名稱含有這個磁碟不接受的字元。請為檔案或資料夾換一個名稱。</translation>
    </message>
    <message>
        <source>文件名或操作不被这个磁盘接受。请给文件换一个名字，或把它放到普通的文件夹里。</source>
        <translation>這個磁碟不接受此檔案名稱或操作。請為檔案換一個名稱，或把它放到一般的資料夾中。</translation>
    </message>
    <message>
        <source>这个磁盘不支持所需的操作。请把文件放到普通的本地磁盘上。</source>
        <translation>這個磁碟不支援所需的操作。請把檔案放到一般的本機磁碟上。</translation>
    </message>
    <message>
        <source>文件太大，无法处理。</source>
        <translation>檔案太大，無法處理。</translation>
    </message>
    <message>
        <source>程序内部的文件句柄无效。请再试一次。</source>
        <translation>程式內部的檔案控制代碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>程序内部出错。请再试一次。</source>
        <translation>程式內部發生錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>操作被取消了。</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>磁盘上的文件系统已损坏。请检查并修复该磁盘。</source>
        <translation>磁碟上的檔案系統已損毀。請檢查並修復該磁碟。</translation>
    </message>
    <message>
        <source>驱动器中没有介质。请插入磁盘后再试。</source>
        <translation>磁碟機中沒有媒體。請插入磁碟後再試。</translation>
    </message>
    <message>
        <source>远程读写出错。请检查网络磁盘后再试。</source>
        <translation>遠端讀寫發生錯誤。請檢查網路磁碟後再試。</translation>
    </message>
    <message>
        <source>发生了未预料的系统错误（错误号 %1）。请再试一次；如果仍然失败，请把这个错误号告诉开发者。</source>
        <translation>發生了未預期的系統錯誤（錯誤號碼 %1）。請再試一次；如果仍然失敗，請將這個錯誤號碼告訴開發者。</translation>
    </message>
    <message>
        <source>文件名或它所在文件夹的名字不是有效的 UTF-8 编码（也许是从 Windows 复制来的 GBK 名字），所以无法按这个名字找到它。请把文件夹或文件改成 UTF-8 的名字（例如在文件管理器中重命名），或者以正确的字符集重新挂载该磁盘（例如 mount 的 iocharset=utf8 选项）。</source>
        <translation>檔案名稱或其所在資料夾的名稱不是有效的 UTF-8 編碼（也許是從 Windows 複製來的 GBK 名稱），因此無法依這個名稱找到它。請將資料夾或檔案改為 UTF-8 的名稱（例如在檔案管理員中重新命名），或者以正確的字元集重新掛載該磁碟（例如 mount 的 iocharset=utf8 選項）。</translation>
    </message>
    <message>
        <source>另一个程序（也许是本编辑器的另一个窗口）正在保存这个文件。请等它保存完，再保存一次。</source>
        <translation>另一個程式（也許是本編輯器的另一個視窗）正在儲存這個檔案。請等它儲存完成後，再儲存一次。</translation>
    </message>
    <message>
        <source>它超过了 %1 字节的上限。</source>
        <translation>它超過了 %1 位元組的上限。</translation>
    </message>
    <message>
        <source>它是一个符号链接，指向的文件不存在。</source>
        <translation>它是一個符號連結，指向的檔案不存在。</translation>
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
        <translation>徵兵</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>突击</source>
        <translation>突擊</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>火矢</translation>
    </message>
    <message>
        <source>一齐</source>
        <translation>一齊</translation>
    </message>
    <message>
        <source>镇静</source>
        <translation>鎮靜</translation>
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
        <translation>隱密</translation>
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
        <translation>引誘</translation>
    </message>
    <message>
        <source>混乱</source>
        <translation>混亂</translation>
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
        <translation>氣合</translation>
    </message>
    <message>
        <source>气炎</source>
        <translation>氣炎</translation>
    </message>
    <message>
        <source>受返</source>
        <translation>受返</translation>
    </message>
    <message>
        <source>弹返</source>
        <translation>彈返</translation>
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
        <translation>威壓</translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation>抗辯</translation>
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
        <translation>挑撥</translation>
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
        <translation>醫者</translation>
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
        <translation>歡迎您使用</translation>
    </message>
    <message>
        <source>本程序由</source>
        <translation>本程式由</translation>
    </message>
    <message>
        <source>羽毛笔</source>
        <translation>羽毛筆</translation>
    </message>
    <message>
        <source>社区出品</source>
        <translation>社群出品</translation>
    </message>
    <message>
        <source>同时发布：样例游戏生成工具</source>
        <translation>同時發布：範例遊戲產生工具</translation>
    </message>
    <message>
        <source>使用提示：</source>
        <translation>使用提示：</translation>
    </message>
    <message>
        <source>1、登录武将文件为  我的文档\Koei\San10\TPrsn\TPERSON.S10       </source>
        <translation>1、登錄武將檔：My Documents\Koei\San10\TPrsn\TPERSON.S10</translation>
    </message>
    <message>
        <source>2、可用中文输入姓名和列传，登录器将自动转换成日文        </source>
        <translation>2、可用中文輸入姓名和列傳，登錄器會自動轉換成日文        </translation>
    </message>
    <message>
        <source>3、支持官方追加武将显示 </source>
        <translation>3、支援顯示官方追加武將 </translation>
    </message>
    <message>
        <source>4、修正了之前版本的诸多Bug           </source>
        <translation>4、修正了先前版本的諸多 Bug           </translation>
    </message>
    <message>
        <source>。。。单击或按任意键进入修改。。。</source>
        <translation>。。。按一下或按任意鍵進入修改。。。</translation>
    </message>
    <message>
        <source>更新版本下载以及建议、Bug 的提出    </source>
        <translation>下載新版本，以及提出建議、回報 Bug    </translation>
    </message>
    <message>
        <source>请到</source>
        <translation>請到</translation>
    </message>
    <message>
        <source>羽毛笔社区 Quillmark 说明文件 三国志X版</source>
        <translation>羽毛筆社群 Quillmark 說明文件 三國志X版</translation>
    </message>
    <message>
        <source>感谢所有试用并提出建议的玩家</source>
        <translation>感謝所有試用並提出建議的玩家</translation>
    </message>
    <message>
        <source>作者：羽毛笔社区 Quillmark 开发组</source>
        <translation>作者：羽毛筆社群 Quillmark 開發團隊</translation>
    </message>
    <message>
        <source>Wine 前缀：%1</source>
        <translation>Wine 前綴：%1</translation>
    </message>
    <message>
        <source>自由软件：GNU GPL 3.0 或更新版本</source>
        <translation>自由軟體：GNU GPL 3.0 或更新版本</translation>
    </message>
    <message>
        <source>Quillmark 是自由软件：您可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更新版本再发布和修改它。本程序不提供任何担保。许可证全文见随程序发布的 LICENSE 文件（Debian 软件包中为 /usr/share/common-licenses/GPL-3）。</source>
        <translation>Quillmark 是自由軟體：您可以依照自由軟體基金會發布的 GNU 通用公共授權條款第 3 版或（依您的選擇）任何更新的版本，重新發布及修改它。本程式不提供任何擔保。授權條款全文請見隨程式發布的 LICENSE 檔案（Debian 套件中為 /usr/share/common-licenses/GPL-3）。</translation>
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
        <translation>選擇三國志X的安裝目錄</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>確  定</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>取 消</translation>
    </message>
    <message>
        <source>无法创建配置文件</source>
        <translation>無法建立設定檔</translation>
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
        <translation>編號</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>姓名</translation>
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
        <translation>智力</translation>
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
        <translation>輸入一項或多項數值以尋找武將</translation>
    </message>
    <message>
        <source>声望</source>
        <translation>名聲</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>頭像</translation>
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
        <translation>名聲</translation>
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
        <translation>關心</translation>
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
        <translation>配偶</translation>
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
        <translation>讀音</translation>
    </message>
    <message>
        <source>列</source>
        <translation>列</translation>
    </message>
    <message>
        <source>传</source>
        <translation>傳</translation>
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
        <translation>徵兵</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>突击</source>
        <translation>突擊</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>火矢</translation>
    </message>
    <message>
        <source>一齐</source>
        <translation>一齊</translation>
    </message>
    <message>
        <source>镇静</source>
        <translation>鎮靜</translation>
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
        <translation>隱密</translation>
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
        <translation>引誘</translation>
    </message>
    <message>
        <source>混乱</source>
        <translation>混亂</translation>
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
        <translation>氣合</translation>
    </message>
    <message>
        <source>气炎</source>
        <translation>氣炎</translation>
    </message>
    <message>
        <source>受返</source>
        <translation>受返</translation>
    </message>
    <message>
        <source>弹返</source>
        <translation>彈返</translation>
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
        <translation>威壓</translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation>抗辯</translation>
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
        <translation>挑撥</translation>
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
        <translation>醫者</translation>
    </message>
    <message>
        <source>仙人</source>
        <translation>仙人</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>確認修改</translation>
    </message>
    <message>
        <source>撤销修改</source>
        <translation>復原修改</translation>
    </message>
    <message>
        <source>全部技能</source>
        <translation>全部特技</translation>
    </message>
    <message>
        <source>能力全满</source>
        <translation>能力全滿</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>设置路径(&amp;D)</source>
        <translation>設定路徑(&amp;D)</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>打开新武将档(&amp;O)</source>
        <translation>開啟新武將檔(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>保存新武将档(&amp;S)</source>
        <translation>儲存新武將檔(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>导出武将(&amp;E)…</source>
        <translation>匯出武將(&amp;E)…</translation>
    </message>
    <message>
        <source>导入武将(&amp;I)…</source>
        <translation>匯入武將(&amp;I)…</translation>
    </message>
    <message>
        <source>从其他武将档导入(&amp;M)…</source>
        <translation>從其他武將檔匯入(&amp;M)…</translation>
    </message>
    <message>
        <source>历史版本(&amp;H)…</source>
        <translation>歷史版本(&amp;H)…</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation>重做(&amp;Y)</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>复制武将(&amp;C)</source>
        <translation>複製武將(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴武将(&amp;P)</source>
        <translation>貼上武將(&amp;P)</translation>
    </message>
    <message>
        <source>交换两名武将(&amp;W)</source>
        <translation>交換兩名武將(&amp;W)</translation>
    </message>
    <message>
        <source>清除武将(&amp;D)</source>
        <translation>清除武將(&amp;D)</translation>
    </message>
    <message>
        <source>选择三国志X安装目录(&amp;I)</source>
        <translation>選擇三國志X安裝目錄(&amp;I)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>请先打开一个存档文件！</source>
        <translation>請先開啟一個檔案！</translation>
    </message>
    <message>
        <source>全部 %1 名</source>
        <translation>全部 %1 名</translation>
    </message>
    <message>
        <source>列表中的 %1 名</source>
        <translation>清單中的 %1 名</translation>
    </message>
    <message>
        <source>选中的 %1</source>
        <translation>選取的 %1</translation>
    </message>
    <message>
        <source>选中的 %1 名</source>
        <translation>選取的 %1 名</translation>
    </message>
    <message>
        <source>导出哪些武将？</source>
        <translation>要匯出哪些武將？</translation>
    </message>
    <message>
        <source>武将%1.csv</source>
        <translation>武將%1.csv</translation>
    </message>
    <message>
        <source>新武将.csv</source>
        <translation>新武將.csv</translation>
    </message>
    <message>
        <source>按编号替换 %1</source>
        <translation>依編號取代 %1</translation>
    </message>
    <message>
        <source>替换选中的 %1</source>
        <translation>取代選取的 %1</translation>
    </message>
    <message>
        <source>文件中有一名武将。要替换哪一名武将？替换后可以撤销，保存前不会写入存档。</source>
        <translation>檔案中有一名武將。要取代哪一名武將？取代後可以復原，儲存前不會寫入檔案。</translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (*.S10);;所有文件 (*)</source>
        <translation>三國志X自登錄武將檔案 (*.S10);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>请先在列表中选中要复制的武将。</source>
        <translation>請先在清單中選取要複製的武將。</translation>
    </message>
    <message>
        <source>剪贴板中没有武将。请先在列表中复制武将，或在表格软件中复制带标题行的武将行。</source>
        <translation>剪貼簿中沒有武將。請先在清單中複製武將，或在試算表軟體中複製含標題列的武將列。</translation>
    </message>
    <message>
        <source>请先在列表中选中要粘贴到的位置。</source>
        <translation>請先在清單中選取要貼上的位置。</translation>
    </message>
    <message>
        <source>从 %1 起放不下剪贴板中的 %2 名武将（最后一个编号是 %3）。</source>
        <translation>從 %1 起放不下剪貼簿中的 %2 名武將（最後一個編號是 %3）。</translation>
    </message>
    <message>
        <source>剪贴板中有 %1 名武将，列表中选中了 %2 个位置。请选中同样多的位置，或只选中一个位置，从它起依次粘贴。</source>
        <translation>剪貼簿中有 %1 名武將，清單中選取了 %2 個位置。請選取同樣多的位置，或只選取一個位置，從它開始依序貼上。</translation>
    </message>
    <message>
        <source>请在列表中选中两名武将（按住 Ctrl 单击第二名），再交换。</source>
        <translation>請在清單中選取兩名武將（按住 Ctrl 再按一下第二名），再進行交換。</translation>
    </message>
    <message>
        <source>请先在列表中选中要清除的武将。</source>
        <translation>請先在清單中選取要清除的武將。</translation>
    </message>
    <message>
        <source>这就是正在编辑的武将档。要在本档中复制武将，请在列表中使用“复制武将”和“粘贴武将”。</source>
        <translation>這就是正在編輯的武將檔。若要在本檔中複製武將，請在清單中使用「複製武將」和「貼上武將」。</translation>
    </message>
    <message>
        <source>修改尚未保存，放弃这些修改吗？</source>
        <translation>修改尚未儲存，要放棄這些修改嗎？</translation>
    </message>
    <message>
        <source>仍然打开</source>
        <translation>仍然開啟</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>仍然儲存</translation>
    </message>
    <message>
        <source>继续修改</source>
        <translation>繼續修改</translation>
    </message>
    <message>
        <source>武将 %1 的修改尚未确认。要先确认这些修改吗？</source>
        <translation>武將 %1 的修改尚未確認。要先確認這些修改嗎？</translation>
    </message>
    <message>
        <source>请先在左边的列表中选择一名武将。</source>
        <translation>請先在左側的清單中選擇一名武將。</translation>
    </message>
    <message>
        <source>Quillmark — 三国志X新武将编辑器</source>
        <translation>Quillmark — 三國志X新武將編輯器</translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (TPERSON.S10)</source>
        <translation>三國志X自登錄武將檔案 (TPERSON.S10)</translation>
    </message>
    <message>
        <source>无法定位安装路径,可能无法显示头像!</source>
        <translation>無法找到安裝路徑，可能無法顯示頭像！</translation>
    </message>
    <message>
        <source>请先打开新武将登陆文件！</source>
        <translation>請先開啟新武將登錄檔案！</translation>
    </message>
    <message>
        <source>文件“%1”已被其他程序（例如游戏）改动。要重新载入，显示文件现在的武将吗？</source>
        <translation>檔案「%1」已被其他程式（例如遊戲）變更。要重新載入，顯示檔案目前的武將嗎？</translation>
    </message>
    <message>
        <source>修改尚未保存，退出前保存吗？</source>
        <translation>修改尚未儲存，結束前要儲存嗎？</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>无法保存设置：设置文件夹“%1”无法写入。语言没有改变。</source>
        <translation>無法儲存設定：設定資料夾「%1」無法寫入。語言沒有變更。</translation>
    </message>
    <message>
        <source>界面语言将在重新启动 Quillmark 之后改变。</source>
        <translation>介面語言將在重新啟動 Quillmark 之後變更。</translation>
    </message>
    <message>
        <source>最近打开(&amp;L)</source>
        <translation>最近開啟(&amp;L)</translation>
    </message>
    <message>
        <source>文字(&amp;T)</source>
        <translation>文字(&amp;T)</translation>
    </message>
    <message>
        <source>简体中文（转换）</source>
        <translation>簡體中文（轉換）</translation>
    </message>
    <message>
        <source>原文（游戏字形）</source>
        <translation>原文（遊戲字形）</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>儲存並切換</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>批量修改(&amp;B)…</source>
        <translation>批次修改(&amp;B)…</translation>
    </message>
    <message>
        <source>请先在列表中选中要修改的武将（按住 Ctrl 或 Shift 可以选中多名）。</source>
        <translation>請先在列表中選中要修改的武將（按住 Ctrl 或 Shift 可以選中多名）。</translation>
    </message>
    <message>
        <source>导出全部头像…</source>
        <translation>匯出全部頭像…</translation>
    </message>
    <message>
        <source>这个历史版本已经不在了。</source>
        <translation>這個歷史版本已經不在了。</translation>
    </message>
</context>
<context>
    <name>TextLimit</name>
    <message>
        <source>“%1”无法写入游戏的文件（游戏的字库里没有对应的字），已略去。</source>
        <translation>「%1」無法寫入遊戲的檔案（遊戲的字型中沒有對應的字），已略去。</translation>
    </message>
    <message>
        <source>“%1”无法存入武将档（GBK 中没有这个字），已略去。</source>
        <translation>「%1」無法存入武將檔（GBK 中沒有這個字），已略去。</translation>
    </message>
    <message>
        <source>“%1”最多 %2 字节，放不下的部分已略去。</source>
        <translation>「%1」最多 %2 位元組，容納不下的部分已略去。</translation>
    </message>
    <message>
        <source>不能换行</source>
        <translation>不能換行</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）</source>
        <translation>有 %1 位元組，最多 %2 位元組（漢字和換行各算 2 位元組）</translation>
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
        <translation>前往</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>末頁</translation>
    </message>
    <message>
        <source>新武将</source>
        <translation>新武將</translation>
    </message>
    <message>
        <source>追加武将</source>
        <translation>追加武將</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>找不到头像文件</source>
        <translation>找不到頭像檔案</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>不要点了！没看到我没有编号吗？</source>
        <translation>別再點了！沒看到我沒有編號嗎？</translation>
    </message>
    <message>
        <source>抗议</source>
        <translation>抗議</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>没有名为“%1”的技能。</source>
        <translation>沒有名為「%1」的特技。</translation>
    </message>
    <message>
        <source>技能写它的名字（如 农业），几项之间用逗号隔开。</source>
        <translation>特技寫它的名字（如 農業），幾項之間用逗號隔開。</translation>
    </message>
    <message>
        <source>“%1”没有写出要增减的技能。</source>
        <translation>「%1」沒有寫出要增減的特技。</translation>
    </message>
    <message>
        <source>例如 +农业 给出农业，-农业 去掉农业。</source>
        <translation>例如 +農業 給出農業，-農業 去掉農業。</translation>
    </message>
    <message>
        <source>文字一次只能改一名武将。</source>
        <translation>文字一次只能改一名武將。</translation>
    </message>
    <message>
        <source>由保存写入，不能直接修改。</source>
        <translation>由儲存寫入，不能直接修改。</translation>
    </message>
    <message>
        <source>应为 1（有此技能）或 0（没有），而不是“%1”。</source>
        <translation>應為 1（有此特技）或 0（沒有），而不是「%1」。</translation>
    </message>
    <message>
        <source>请写 0 到 65535 之间的整数（全角数字也可以）。</source>
        <translation>請寫 0 到 65535 之間的整數（全形數字也可以）。</translation>
    </message>
    <message>
        <source>请填 0 到 65535 之间的整数后重新导入。</source>
        <translation>請填 0 到 65535 之間的整數後重新匯入。</translation>
    </message>
    <message>
        <source>“%1”不是可选的一项。</source>
        <translation>「%1」不是可選的一項。</translation>
    </message>
    <message>
        <source>可选的有：%1，或序号 0 到 %2。</source>
        <translation>可選的有：%1，或序號 0 到 %2。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>请写人物编号（0 到 %1）、名字或“无”。</source>
        <translation>請寫人物編號（0 到 %1）、名字或「無」。</translation>
    </message>
    <message>
        <source>人物编号 %1 不在 0 到 %2 之间。</source>
        <translation>人物編號 %1 不在 0 到 %2 之間。</translation>
    </message>
    <message>
        <source>没有名为“%1”的人物。</source>
        <translation>沒有名為「%1」的人物。</translation>
    </message>
    <message>
        <source>名为“%1”的人物不止一名（编号 %2）。</source>
        <translation>名為「%1」的人物不止一名（編號 %2）。</translation>
    </message>
    <message>
        <source>请写人物编号。</source>
        <translation>請寫人物編號。</translation>
    </message>
    <message>
        <source>%1的%2：%3</source>
        <translation>%1的%2：%3</translation>
    </message>
    <message>
        <source>“%1”不是数值、选项或人物。</source>
        <translation>「%1」不是數值、選項或人物。</translation>
    </message>
    <message>
        <source>不能为空。</source>
        <translation>不能為空。</translation>
    </message>
    <message>
        <source>“%1”不是整数。</source>
        <translation>「%1」不是整數。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>未找到三国志X的安装目录。
</source>
        <translation>找不到三國志X的安裝目錄。
</translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。</source>
        <translation>程式內建的編碼對照表無法讀取，程式無法執行。</translation>
    </message>
    <message>
        <source>Quillmark 的窗口需要桌面会话（X11 或 Wayland），但没有找到显示（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）；不开窗口时可用 quillmark-cli。
</source>
        <translation>Quillmark 的視窗需要桌面工作階段（X11 或 Wayland），但找不到顯示器（DISPLAY 和 WAYLAND_DISPLAY 都沒有設定）；不開視窗時可用 quillmark-cli。
</translation>
    </message>
</context>
</TS>
