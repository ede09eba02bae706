<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillmark：三国志X新武将档（TPERSON.S10）编辑器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印程序找到的三国志X安装目录后退出（找不到时退出码为 1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动后打开的新武将档，如 TPERSON.S10。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[文件]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次只能打开一个文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2
用法见 %1 --help。
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有不同。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1：%2 → %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  （游戏自己的字节不同）
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>比较武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较早：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ 较新：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将 / 项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较早</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复选中的武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（游戏自己的字节不同）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”与“%2”没有不同。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 名武将不同。勾选的武将会按“%2”恢复到编辑器中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先勾选要恢复的武将。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparePlan</name>
    <message>
        <source>“%1”不是完整的武将档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑器中的武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘上的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份（.bak）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史版本 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与编辑器中的武将相同</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>第 %1 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：引号结束后应是分隔符或换行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：未加引号的格子里有引号。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>导入未完成，没有改动任何武将：
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
……另有 %1 处错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导入文件中的 %1 名武将，其中 %2 名有改动：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
……另有 %1 名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
导入可以撤销，保存前不会写入存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。打开其他文件会丢失这些修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”已在另一个 Quillmark 窗口中打开。

两个窗口都修改并保存它时，后保存的一方会被告知文件已被改动，只能在覆盖对方的修改和放弃自己的修改之间选择。最好只在一个窗口中编辑它。

仍要在这里打开吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。重新载入会丢失这些修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已确认的修改尚未保存。请先保存或撤销这些修改，再切换文字的显示方式。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”在载入或上次保存之后被其他程序（例如游戏）改动了。

覆盖：用编辑器里的武将覆盖文件里的武将（其他程序的改动会丢失）；
重新载入：读入文件现在的内容（编辑器里未保存的修改会丢失）；
取消：不保存，什么也不改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”是只读的：谁都没有写入它的权限，也许是有意防止它被改动。

仍要保存吗？保存后它仍是只读的。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已保存，备份也已写好，但%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有编号为 %1 的武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>”、“</source>
        <comment>between quoted labels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的 %1 名武将与现有的完全相同，没有改动任何武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导出 %1 名武将到“%2”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可以粘贴的武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的“%2”（原文件中的武将 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已粘贴 %1 名武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
以下关系指向没有一起带来的武将，已改为“无”：
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择两名不同的武将来交换。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交换武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已交换武将 %1 和 %2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有这个武将位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有要恢复的武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已恢复 %1 名武将；保存后才写入文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除武将</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>平凡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猛将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>策士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将军</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>万能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>忠义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>临机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小心 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冷静</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刚胆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猪突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>苦手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武艺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读书</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无欲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强欲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>父亲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>母亲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配偶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诞生年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登场年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死亡年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名声</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>政治</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魅力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饮酒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物欲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信念</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列传</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileHistory</name>
    <message>
        <source>历史版本没有保存：无法创建文件夹“%1”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史版本没有保存：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取历史版本“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GbkLimit</name>
    <message>
        <source>“%1”无法写入游戏的文件（游戏的字库里没有对应的字），已略去。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”无法存入武将档（GBK 中没有这个字），已略去。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”最多 %2 字节，放不下的部分已略去。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>这不是一个有效的整数。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>历史版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每次保存前，“%1”原来的内容会留作一个历史版本。选中一个版本，点“比较…”查看它与编辑器中的武将有什么不同，并可以把武将恢复过来。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存时被替换的版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不同的武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比较…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>从其他武将档导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>政治</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魅力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全不选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会改动的关系：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入是一步操作，可以撤销；保存前不会写入存档。另一个武将档不会被改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从“%1”导入武将。勾选要导入的武将，并为每名武将选择本档中的位置；空位排在前面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
这个武将档中没有登录的武将，下面列出了它的全部 %1 个位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（空位）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（有武将）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有空出的位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与其他武将的位置相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将覆盖 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有关系需要改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请至少勾选一名要导入的武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有武将还没有位置。请为它选择一个位置，或者取消勾选。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有两名武将都要导入到 %1。请为其中一名另选位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>……另有 %1 名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下位置已有武将，导入会覆盖它们（可以撤销，保存前不会写入存档）：
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>%1 的“%2”：武将 %3 → %4（一起导入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的“%2”：原文件中的武将 %3 没有一起导入，改为“无”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本档 %1 的“%2”：武将 %3 将是导入的 %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficerCsv</name>
    <message>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行“%2”列：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\x00 会截断读音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“\”后应是“\”或“x”加两位十六进制数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读音不能换行，也不能有空字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”没有 GBK 编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 Shift-JIS）保存的，也可能根本不是表格文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-16 编码，内容却不是有效的 UTF-16。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能换行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是可选的一项（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是人物编号（0 到 %2，或“无”）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”应为 1（有此技能）或空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。请重新导出或重新保存后再导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是空的，没有标题行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不认识的列“%1”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”列出现了不止一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 格所在的列没有列名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法导入“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件里没有武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件里有 %1 名武将；导入到选中的武将时文件里只能有一名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少“编号”列，不知道每行是哪一名武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应为 %1 到 %2 的武将编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与第 %1 行是同一名武将</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficerFile</name>
    <message>
        <source>文件“%1”只有 %2 字节，不足 %3 字节，不是完整的新武将登陆文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将 %1 的“%2”中的“%3”无法写入游戏的文件：游戏的字库里没有对应的字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择游戏的 TPERSON.S10 文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”在保存的同时被其他程序（例如游戏）改动了，所以没有覆盖它；备份“%1.bak”是改动之前的内容。请等那个程序写完后再保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件和备份都未改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”在打开之后被其他程序截短了，现在只有 %2 字节。请关闭正在写它的程序（例如游戏）后再保存。%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1文件未保存；文件和备份都未改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2请换用别的字后再保存。%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入备份“%1”：%2文件“%3”和原来的备份都未改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2文件未改动，备份“%3”是它的完整副本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件“%1”时，其他程序（例如游戏）同时写入了它，它写入的内容没能放回文件：%2文件现在是编辑器保存的内容，备份“%3”是双方写入之前的内容。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比较…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>武将编号 %1 不在 %2 到 %3 之间，未作修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入 0 到 65535 之间的整数，可以留空表示不改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值 %1 超出范围，应在 0 到 65535 之间。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：数值 %2 超出范围，应在 0 到 65535 之间。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中不能有换行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请删去换行后重新导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请删去换行后再确认修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后重新导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后再确认修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后重新导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中有 GBK 无法表示的字符，请删去后再确认修改。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistryInstallDir</name>
    <message>
        <source>三国志X的注册表安装路径无法读取，请手动选择安装目录。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>它是一个文件夹，不是普通文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它是一个命名管道（FIFO），不是普通文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它是一个设备，不是普通文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它是一个套接字，不是普通文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它是一个特殊文件，不是普通文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它有 %1 字节，超过了 %2 字节的上限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足。请腾出一些空间后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足（超出了磁盘配额）。请腾出一些空间后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件超过了这个磁盘允许的大小。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有权限。请检查文件和所在文件夹的权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作不被允许。请检查文件和所在文件夹的权限，以及文件是否被设为不可更改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所在的文件系统是只读的。请以可写方式挂载该磁盘，或把文件复制到可写的位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个文件夹。请把它移走或改名后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件或文件夹不存在。请检查它是否被移动、改名或删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹。请检查文件的位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有同名的文件或文件夹。请把它移走或改名后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹不是空的。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写磁盘时出错。请检查磁盘或存储设备是否正常连接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件正被占用。请关闭正在使用它的程序后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件或磁盘正被占用。请关闭正在使用它的程序后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件暂时无法使用。请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作被中断了。请再试一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开的文件太多。请关闭一些程序后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统打开的文件太多。请关闭一些程序后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名或路径太长。请把文件放到路径短一些的文件夹里。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>符号链接层数太多或形成了循环。请检查路径中的符号链接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件跨越了不同的磁盘或文件系统。请把文件放在一个普通的文件夹里再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹中的链接太多。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备不可用。请检查磁盘是否仍然连接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存不足。请关闭一些程序后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络文件系统上的文件已失效。请重新挂载该网络磁盘，或重新打开文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访问磁盘或网络超时。请检查网络磁盘的连接后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络磁盘所在的主机无法访问。请检查网络连接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络不可用。请检查网络连接后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与网络磁盘的连接中断了。请检查网络连接后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络磁盘未连接。请重新连接后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统无法为文件加锁。请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名含有这个磁盘不接受的字符。请给文件或文件夹换一个名字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名或操作不被这个磁盘接受。请给文件换一个名字，或把它放到普通的文件夹里。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个磁盘不支持所需的操作。请把文件放到普通的本地磁盘上。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大，无法处理。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序内部的文件句柄无效。请再试一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序内部出错。请再试一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作被取消了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘上的文件系统已损坏。请检查并修复该磁盘。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>驱动器中没有介质。请插入磁盘后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程读写出错。请检查网络磁盘后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生了未预料的系统错误（错误号 %1）。请再试一次；如果仍然失败，请把这个错误号告诉开发者。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名或它所在文件夹的名字不是有效的 UTF-8 编码（也许是从 Windows 复制来的 GBK 名字），所以无法按这个名字找到它。请把文件夹或文件改成 UTF-8 的名字（例如在文件管理器中重命名），或者以正确的字符集重新挂载该磁盘（例如 mount 的 iocharset=utf8 选项）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另一个程序（也许是本编辑器的另一个窗口）正在保存这个文件。请等它保存完，再保存一次。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>农业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技术</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>治安</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>征兵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>训练</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>突击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火矢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镇静</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鼓舞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奇袭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同讨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>足止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引诱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石阵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>气合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>气炎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受返</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹返</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>威压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反论</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扬足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>论破</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挑拨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面骂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>军师</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提督</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间谍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>酒豪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>医者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仙人</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm_Help</name>
    <message>
        <source>Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欢迎您使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本程序由</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>羽毛笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>社区出品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同时发布：样例游戏生成工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用提示：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、登录武将文件为  我的文档\Koei\San10\TPrsn\TPERSON.S10       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、可用中文输入姓名和列传，登录器将自动转换成日文        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、支持官方追加武将显示 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、修正了之前版本的诸多Bug           </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。。。单击或按任意键进入修改。。。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新版本下载以及建议、Bug 的提出    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>羽毛笔社区 Quillmark 说明文件 三国志X版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>感谢所有试用并提出建议的玩家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作者：羽毛笔社区 Quillmark 开发组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2026年12月11日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine 前缀：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自由软件：GNU GPL 3.0 或更新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark 是自由软件：您可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更新版本再发布和修改它。本程序不提供任何担保。许可证全文见随程序发布的 LICENSE 文件（Debian 软件包中为 /usr/share/common-licenses/GPL-3）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm_InstallDir</name>
    <message>
        <source>选择三国志X的安装目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确  定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建配置文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>政治</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魅力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入一项或多项值以查找武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声望</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诞生年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登场年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死亡年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名声</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物欲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信念</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饮酒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>父亲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>母亲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配偶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>农业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技术</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>治安</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>征兵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>训练</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>突击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火矢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镇静</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鼓舞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奇袭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同讨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>足止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引诱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石阵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>气合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>气炎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受返</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹返</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螺旋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>威压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗弁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反论</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扬足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>论破</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挑拨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面骂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>军师</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提督</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间谍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>酒豪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>医者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仙人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部技能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>能力全满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置路径(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开新武将档(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存新武将档(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出武将(&amp;E)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入武将(&amp;I)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从其他武将档导入(&amp;M)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史版本(&amp;H)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做(&amp;Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制武将(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴武将(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交换两名武将(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除武将(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择三国志X安装目录(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先打开一个存档文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部 %1 名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列表中的 %1 名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中的 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中的 %1 名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出哪些武将？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将%1.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新武将.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按编号替换 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换选中的 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中有一名武将。要替换哪一名武将？替换后可以撤销，保存前不会写入存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找条件请输入整数，例如 80；留空表示不按这一项查找。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; 不是新武将编号（650 到 759）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (*.S10);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先在列表中选中要复制的武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板中没有武将。请先在列表中复制武将，或在表格软件中复制带标题行的武将行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先在列表中选中要粘贴到的位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从 %1 起放不下剪贴板中的 %2 名武将（最后一个编号是 %3）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板中有 %1 名武将，列表中选中了 %2 个位置。请选中同样多的位置，或只选中一个位置，从它起依次粘贴。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在列表中选中两名武将（按住 Ctrl 单击第二名），再交换。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先在列表中选中要清除的武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这就是正在编辑的武将档。要在本档中复制武将，请在列表中使用“复制武将”和“粘贴武将”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改尚未保存，放弃这些修改吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仍然打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将 %1 的修改尚未确认。要先确认这些修改吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先在左边的列表中选择一名武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark — 三国志X新武将编辑器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三国志X自登陆武将文件 (TPERSON.S10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法定位安装路径,可能无法显示头像!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先打开新武将登陆文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”已被其他程序（例如游戏）改动。要重新载入，显示文件现在的武将吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改尚未保存，退出前保存吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存设置：设置文件夹“%1”无法写入。语言没有改变。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>界面语言将在重新启动 Quillmark 之后改变。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPic</name>
    <message>
        <source>frmPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紫光拼音输入法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到头像文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不要点了！没看到我没有编号吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抗议</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>未找到三国志X的安装目录。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序内置的编码对照表无法读取，程序无法运行。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
