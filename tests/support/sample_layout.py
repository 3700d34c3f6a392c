"""Lays a fixture script's documents into the sample installation's tree, for the scripts that
do not lay them out themselves:

    install/db/SRC/<folder>          the task's files (task/)
    install/db/KEY/<folder>          the right answers (right/), to be copied over the opened
                                     task folder, and each wrong answer as 错误示例_<name>

<folder> is the script's name (the task folder). What a script put under install already stays.
"""

import pathlib
import shutil


def lay_out(out):
    out = pathlib.Path(out)
    folder = out.name
    db = out / "install" / "db"
    task, right, wrong = out / "task", out / "right", out / "wrong"
    src = db / "SRC" / folder
    if task.is_dir() and not src.exists():
        shutil.copytree(task, src)
    key = db / "KEY" / folder
    if right.is_dir() and not key.exists():
        shutil.copytree(right, key)
        if wrong.is_dir():
            for f in sorted(wrong.iterdir()):
                if f.is_file():
                    shutil.copyfile(f, key / ("错误示例_" + f.name))


# What a Linux learner uses for each office family, and how the file is saved.
PROGRAMS = {
    "word": ("LibreOffice Writer", "Word 97-2003"),
    "excel": ("LibreOffice Calc", "Excel 97-2003"),
    "ppt": ("LibreOffice Impress", "PowerPoint 97-2003"),
}

# Items of the tasks that LibreOffice 7.4 cannot make (the content builder's steps pages of the
# other task folders name theirs).
CANNOT_MAKE = {
    "word2003_04": [("201302", "行高的“最小值”：LibreOffice 7.4保存为.doc时不保存这种行高")],
    "word2003_05": [("201801", "页眉下的上边距：LibreOffice 7.4把页眉的高度计入上边距")],
    "ppt2003_04": [("300402", "锁定图片纵横比：LibreOffice 7.4不保存这项设置"),
                   ("300404", "多色的预设渐变：LibreOffice 7.4的渐变只有两种颜色")],
}


def linux_steps(out):
    """Adds to a steps page the script wrote itself (db/CZTS/<folder>.htm) which Linux program
    does the task, how it saves, and what LibreOffice 7.4 cannot make; the page keeps its
    encoding (UTF-8 or GBK)."""
    out = pathlib.Path(out)
    folder = out.name
    page = out / "install" / "db" / "CZTS" / (folder + ".htm")
    family = folder.split("2003_")[0]
    if not page.is_file() or family not in PROGRAMS:
        return
    raw = page.read_bytes()
    try:
        text, encoding = raw.decode("utf-8"), "utf-8"
    except UnicodeDecodeError:
        text, encoding = raw.decode("gbk"), "gbk"
    program, format_name = PROGRAMS[family]
    block = ("<h4>在Linux上完成</h4>\r\n<ol>\r\n"
             "<li>单击“打开题目”，在文件管理器中双击题目文件，用%s打开。</li>\r\n"
             "<li>按要求操作后，用“文件”→“保存”，询问格式时选“使用%s格式！”，以原名保存。</li>\r\n"
             "<li>完成后回到“真题练习”页单击“评分”。</li>\r\n</ol>\r\n") % (program, format_name)
    if folder in CANNOT_MAKE:
        block += "<p>LibreOffice 7.4做不到的评分项（用它完成时这几项不得分）：</p>\r\n<ul>\r\n"
        block += "".join("<li>评分项%s：%s</li>\r\n" % item for item in CANNOT_MAKE[folder])
        block += "</ul>\r\n"
    at = text.lower().rfind("</body>")
    text = text[:at] + block + text[at:] if at >= 0 else text + block
    page.write_bytes(text.encode(encoding))
