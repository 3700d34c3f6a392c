#!/usr/bin/python3
"""Writes the office documents the real-task tests and the sample installation use.

    /usr/bin/python3 office_fixtures.py OUT SCRIPT...

Starts one headless office with a private profile, then runs each script: a Python file under
tests/fixtures/office/ that defines build(office, out). `office` opens, makes and saves documents
through the office's own API (see Office below); `out` is the script's own folder, OUT/<name of
the script without .py>, made empty for it. The office aborts now and then on a busy machine
(docs/testing.md, "Office fixtures"): where it dies under one document's session
(Office.session), a fresh office runs that session again; where it dies elsewhere in a script, a
fresh office runs the script again from the start. The office is ended by its process id at the
end, whatever happened. VESTRO_OFFICE_WRAP, when set, is a command line put before the office's
own (a gdb script, for one). Debian's python3 with python3-uno runs it: the UNO bridge comes with the
office, not from another Python.
"""

import importlib.util
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import uno
from com.sun.star.beans import PropertyValue

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sample_layout  # noqa: E402

SOFFICE = pathlib.Path("/usr/lib/libreoffice/program/soffice.bin")

# The Chinese font names tasks ask for are not installed here; an office that does not know a
# font keeps only its Western name, so they are aliases of the installed CJK font (as the
# trainer's own office process has them).
CHINESE_FONTS = ["宋体", "新宋体", "仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312", "黑体", "隶书",
                 "幼圆", "微软雅黑", "华文宋体", "华文仿宋", "华文楷体", "华文细黑", "SimSun",
                 "NSimSun", "FangSong", "KaiTi", "SimHei", "LiSu", "YouYuan", "Microsoft YaHei"]


def props(**values):
    """A tuple of PropertyValue from keyword arguments, as loadComponentFromURL and storeToURL take."""
    out = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name = name
        p.Value = value
        out.append(p)
    return tuple(out)


class Office:
    """One headless office process and the desktop of its API."""

    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self.pipe = "vestrofix%d" % os.getpid()
        home = self.folder / "home"
        home.mkdir(parents=True, exist_ok=True)
        fonts = self.folder / "fonts.conf"
        fonts.write_text(
            '<?xml version="1.0"?>\n<fontconfig>\n'
            '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
            + "".join('  <alias binding="same"><family>%s</family><prefer><family>'
                      'WenQuanYi Micro Hei</family></prefer></alias>\n' % f for f in CHINESE_FONTS)
            + "</fontconfig>\n", encoding="utf-8")
        env = dict(os.environ, HOME=str(home), TMPDIR=str(self.folder),
                   XDG_CONFIG_HOME=str(home / ".config"), XDG_CACHE_HOME=str(home / ".cache"),
                   FONTCONFIG_FILE=str(fonts), SAL_USE_VCLPLUGIN="svp")
        args = [str(SOFFICE), "--headless", "--invisible", "--norestore", "--nologo",
                "--nodefault", "--nolockcheck",
                "-env:UserInstallation=" + (self.folder / "profile").as_uri(),
                "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe]
        self.args, self.env = WRAP + args, env
        self.process = None
        self._launch()

    def _launch(self):
        # A busy machine may take minutes to start the office: each start has a deadline of its
        # own, and a start that fails (ended, or no answer by then) is tried once more on a
        # fresh profile.
        for start in range(2):
            if self._start(self.args, self.env):
                return
            print("office_fixtures: the office did not start (exit %s)%s" %
                  (self.process.poll(), "; again" if start == 0 else ""), file=sys.stderr)
            self._kill()
            shutil.rmtree(self.folder / "profile", ignore_errors=True)
        raise RuntimeError("the office did not start twice")

    def restart(self):
        """Ends this office and starts a fresh one in its place (same profile and pipe)."""
        self.end()
        self._launch()

    def session(self, work, what):
        """Runs work() (one document's open, steps, save and close, which must start from
        files that work() does not change) and returns its result. Where the office aborts
        under it (see docs/testing.md, "Office fixtures"), a fresh office runs it again, up to
        SESSION_ATTEMPTS times; a failure of a live office is raised at once."""
        for attempt in range(1, SESSION_ATTEMPTS + 1):
            try:
                return work()
            except Exception:
                if self.answers() or attempt == SESSION_ATTEMPTS:
                    raise
                traceback.print_exc()
                print("office_fixtures: the office ended during %s; again with a fresh office"
                      % what, file=sys.stderr)
                self.restart()

    def _start(self, args, env):
        """Starts the office and connects to it: False when it ended or did not answer."""
        deadline = time.monotonic() + START_SECONDS
        for _ in range(2):  # a fresh profile is set up by a first start that ends with 81
            self.process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                            start_new_session=True)
            self.desktop = self._connect(deadline)
            if self.desktop is not None:
                return True
            if self.process.poll() != 81:
                return False
        return False

    def _kill(self):
        if self.process is not None and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def _connect(self, deadline):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return None
            try:
                ctx = resolver.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe)
                self.context = ctx
                return ctx.ServiceManager.createInstanceWithContext(
                    "com.sun.star.frame.Desktop", ctx)
            except Exception:
                time.sleep(0.2)
        return None

    def service(self, name):
        return self.context.ServiceManager.createInstanceWithContext(name, self.context)

    def new(self, kind):
        """A new empty document: kind is "swriter", "scalc" or "simpress"."""
        return self.desktop.loadComponentFromURL("private:factory/" + kind, "_blank", 0,
                                                 props(Hidden=True))

    def open(self, path):
        return self.desktop.loadComponentFromURL(pathlib.Path(path).resolve().as_uri(), "_blank",
                                                 0, props(Hidden=True))

    def save(self, doc, path, filter_name):
        """Stores the document with the named filter ("MS Word 97", "MS Excel 97",
        "MS PowerPoint 97"), replacing the file."""
        path = pathlib.Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        # Stored beside it and then renamed: an office that aborts while storing leaves the
        # file as it was, for a session run again to start from.
        part = path.with_name("." + path.name + ".part")
        doc.storeToURL(part.resolve().as_uri(), props(FilterName=filter_name, Overwrite=True))
        os.replace(part, path)

    def close(self, doc):
        """Closes the document. Where the office aborts while closing (what it stored is whole
        by then, see save), a fresh office takes its place for what comes next."""
        try:
            try:
                doc.close(True)
            except Exception:
                doc.dispose()
        except Exception:
            if self.answers():
                raise
            print("office_fixtures: the office ended while closing a document; a fresh office",
                  file=sys.stderr)
            self.restart()

    def answers(self):
        """Whether the office is still there and its bridge still answers."""
        if self.process.poll() is not None:
            print("office_fixtures: the office exited with %s" % self.process.returncode,
                  file=sys.stderr)
            return False
        try:
            self.desktop.getCurrentComponent()
            return True
        except Exception:
            return False

    def end(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        self._kill()


WRAP = os.environ.get("VESTRO_OFFICE_WRAP", "").split()

# The longest one start of the office may take (its restart on a fresh profile included).
START_SECONDS = 180

# How many offices one document's session may take when the office aborts under it.
SESSION_ATTEMPTS = 8

# How many offices a script may take when the office dies under it. On a busy machine the office
# has been seen to die under one script three times in a row (Calc, under its learner steps).
ATTEMPTS = 5


def run_script(office, script, target):
    """Runs one fixture script into its own empty folder; False when it failed."""
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir(parents=True)
    spec = importlib.util.spec_from_file_location(script.stem, script)
    module = importlib.util.module_from_spec(spec)
    try:
        spec.loader.exec_module(module)
        module.build(office, target)
        sample_layout.lay_out(target)
        sample_layout.linux_steps(target)
        return True
    except Exception:
        traceback.print_exc()
        return False


def main(argv):
    if len(argv) < 2:
        print("usage: office_fixtures.py OUT SCRIPT...", file=sys.stderr)
        return 2
    if not SOFFICE.exists():
        print("office_fixtures: LibreOffice is missing (%s); scripts/setup installs it" % SOFFICE,
              file=sys.stderr)
        return 1
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    failed = []
    with tempfile.TemporaryDirectory(prefix="vestro-office-fixtures-") as folder:
        office = Office(folder)
        try:
            for script in argv[2:]:
                script = pathlib.Path(script)
                for attempt in range(1, ATTEMPTS + 1):
                    if run_script(office, script, out / script.stem):
                        break
                    if office.answers() or attempt == ATTEMPTS:
                        failed.append(script.name)
                        break
                    # The office aborted outside a session (see the docstring); the script's
                    # documents are made again from the start.
                    print("office_fixtures: the office ended during %s; again with a fresh office"
                          % script.name, file=sys.stderr)
                    office.end()
                    office = Office(folder)
        finally:
            office.end()
    if failed:
        print("office_fixtures: failed: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
