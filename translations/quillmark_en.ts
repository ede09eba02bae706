<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</context>
<context>
    <name>GbkLimit</name>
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
        <source>不能为空</source>
        <translation>cannot be empty</translation>
    </message>
    <message>
        <source>“%1”不是整数</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>不能换行</source>
        <translation>cannot contain line breaks</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）</source>
        <translation>is %1 bytes; the maximum is %2 bytes (each Chinese character and each line break counts as 2 bytes)</translation>
    </message>
    <message>
        <source>有 %1 字节，最多 %2 字节</source>
        <translation>is %1 bytes; the maximum is %2 bytes</translation>
    </message>
    <message>
        <source>“%1”不是可选的一项（%2）</source>
        <translation>“%1” is not one of the choices (%2)</translation>
    </message>
    <message>
        <source>“%1”不是人物编号（0 到 %2，或“无”）</source>
        <translation>“%1” is not a person number (0 to %2, or “无” for none)</translation>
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
        <source>不认识的列“%1”。</source>
        <translation>Unknown column “%1”.</translation>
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
        <source>文件“%1”在保存的同时被其他程序（例如游戏）改动了，所以没有覆盖它；备份“%1.bak”是改动之前的内容。请等那个程序写完后再保存。</source>
        <translation>The file “%1” was changed by another program (such as the game) while it was being saved, so it was not overwritten; the backup “%1.bak” holds its contents from before that change. Please wait until that program has finished writing, then save again.</translation>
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
        <source>%1：数值 %2 超出范围，应在 0 到 65535 之间。</source>
        <translation>%1: the value %2 is out of range; it must be from 0 to 65535.</translation>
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
        <source>Quillmark 1.0</source>
        <translation>Quillmark 1.0</translation>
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
        <source>2026年12月11日</source>
        <translation>December 11, 2026</translation>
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
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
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
        <source>查找条件请输入整数，例如 80；留空表示不按这一项查找。</source>
        <translation>Please enter whole numbers as search values, such as 80. Leave a box blank to not search by it.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 不是新武将编号（650 到 759）。</source>
        <translation>&apos;%1&apos; is not a new officer number (650 to 759).</translation>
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
        <source>紫光拼音输入法</source>
        <translation>Unispim Pinyin input method</translation>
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
</context>
</TS>
