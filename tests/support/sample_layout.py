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
