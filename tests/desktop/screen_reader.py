"""Debian's Orca as a blind user has it, with every utterance written down.

A speech-dispatcher of the test's own speaks through an output module
that appends each utterance to a file instead of sounding it, and Orca
(orca-alone, beside any other Orca of the user) speaks through that
server. Both keep their settings, logs and sockets in one folder of the
session's, with a home folder of their own there, so the user's home is
left as it was. Orca's debug file says why it left an event unspoken.
"""

import collections
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

TIMEOUT = 20  # seconds for anything to be said
# The end of each utterance in the file: no text of the program holds it.
SEPARATOR = "\x1e"
# What Orca's debug file says when it leaves an event unspoken.
REASONS = re.compile(r"Ignoring|not being presented|Not speaking|other than the locusOfFocus|ZOMBIE|ERROR|EXCEPTION")

HERE = os.path.dirname(os.path.abspath(__file__))

# A place to look from: the number of utterances said, and the size of
# Orca's debug file, at one moment.
Mark = collections.namedtuple("Mark", "said debugged")


def words(text):
    return re.findall(r"[A-Za-z]+|[0-9]+", text)


def says(utterance, text):
    """Whether the utterance holds the text's words and numbers in order.

    Orca may speak punctuation as words of its own ("colon"), so words may
    stand between two of the text's, but no number: every number is heard
    exactly as written.
    """
    wanted, heard = words(text), words(utterance)
    for start in range(len(heard)):
        matched, at = 0, start
        while matched < len(wanted) and at < len(heard):
            if heard[at] == wanted[matched]:
                matched, at = matched + 1, at + 1
            elif matched > 0 and heard[at].isalpha():
                at += 1
            else:
                break
        if matched == len(wanted):
            return True
    return False


class ScreenReaderError(Exception):
    pass


class ScreenReader:
    """speech-dispatcher writing down what it is given, and Orca speaking through it."""

    def __init__(self):
        for program, package in [("/usr/bin/orca", "orca"), ("/usr/bin/speech-dispatcher", "speech-dispatcher")]:
            if not os.access(program, os.X_OK):
                raise ScreenReaderError("%s is missing (package %s); scripts/test installs it" % (program, package))
        self.folder = tempfile.mkdtemp(prefix="screen-reader-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        self.speech = os.path.join(self.folder, "speech")
        self.debug = os.path.join(self.folder, "orca-debug")
        self.processes = []
        home = os.path.join(self.folder, "home")
        self.environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                XDG_CACHE_HOME=os.path.join(home, ".cache"),
                                XDG_DATA_HOME=os.path.join(home, ".local", "share"), GSETTINGS_BACKEND="memory")
        self._configure(home)
        open(self.speech, "w").close()
        try:
            self._start(["/usr/bin/speech-dispatcher", "--run-single", "--timeout", "0"], "speech-dispatcher")
            socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
            self._wait(lambda: os.path.exists(socket), "speech-dispatcher's socket")
            prefs = os.path.join(self.folder, "orca")
            os.mkdir(prefs)
            self._start(["/usr/bin/python3", os.path.join(HERE, "orca-alone"), self.debug, "-u", prefs], "orca")
            self.wait_for(Mark(0, 0), "Screen reader on")
        except BaseException:
            self.stop()
            raise

    def _configure(self, home):
        # libao's null driver: speech-dispatcher wants an audio output to
        # load, though the module below sounds nothing.
        modules = os.path.join(home, ".config", "speech-dispatcher", "modules")
        os.makedirs(modules)
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'DisableAutoSpawn\n'
                       'AddModule "textfile" "sd_generic" "textfile.conf"\n'
                       'DefaultModule textfile\n')
        with open(os.path.join(modules, "textfile.conf"), "w") as conf:
            conf.write("GenericExecuteSynth \"printf '%%s\\\\036' \\'$DATA\\' >> %s\"\n" % self.speech)
            conf.write('AddVoice "en" "MALE1" "en"\n')
            conf.write('GenericLanguage "en" "en" "utf-8"\n')

    def _start(self, command, name):
        log = open(os.path.join(self.folder, name + ".log"), "w")
        self.processes.append((name, subprocess.Popen(command, env=self.environment, stdout=log,
                                                      stderr=subprocess.STDOUT)))

    def _wait(self, condition, what):
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            for name, process in self.processes:
                if process.poll() is not None:
                    raise ScreenReaderError("%s ended with status %d: %s" % (name, process.returncode, self.log(name)))
            if condition():
                return
            time.sleep(0.02)
        raise ScreenReaderError("timed out waiting for " + what)

    def settle(self, quiet=0.2):
        """Waits until Orca has written nothing to its debug file for a while:
        it has handled every event so far and answers the next key at once.
        Qt 6.4 waits only 100 ms for that answer; after that it hands the
        program every key it holds back and matches later answers to the
        wrong keys, so that a key may be lost or come twice."""
        last, since = -1, time.monotonic()

        def quiet_for_a_while():
            nonlocal last, since
            size = os.path.getsize(self.debug)
            if size != last:
                last, since = size, time.monotonic()
            return time.monotonic() - since >= quiet

        self._wait(quiet_for_a_while, "Orca to fall quiet")

    def log(self, name):
        with open(os.path.join(self.folder, name + ".log"), errors="replace") as log:
            return log.read()[-2000:]

    def utterances(self):
        """Everything said so far, each utterance with its white space made single spaces."""
        with open(self.speech, errors="replace") as speech:
            said = speech.read().split(SEPARATOR)[:-1]
        return [" ".join(utterance.split()) for utterance in said]

    def mark(self):
        return Mark(len(self.utterances()), os.path.getsize(self.debug) if os.path.exists(self.debug) else 0)

    def since(self, mark):
        return self.utterances()[mark.said:]

    def wait_for(self, mark, text):
        """Waits until an utterance since the mark says the text; that utterance."""
        found = []

        def heard():
            found[:] = [utterance for utterance in self.since(mark) if says(utterance, text)]
            return bool(found)

        try:
            self._wait(heard, "Orca to say %r" % text)
        except ScreenReaderError as error:
            raise ScreenReaderError("%s; it said %r since; %s" % (error, self.since(mark), self.reasons(mark)))
        return found[0]

    def wait_for_next(self, mark, what):
        """Waits for the first utterance since the mark."""
        try:
            self._wait(lambda: self.since(mark), what)
        except ScreenReaderError as error:
            raise ScreenReaderError("%s; %s" % (error, self.reasons(mark)))
        return self.since(mark)[0]

    def reasons(self, mark):
        """What Orca's debug file gave as its reasons since the mark."""
        with open(self.debug, errors="replace") as debug:
            debug.seek(mark.debugged)
            lines = [line.rstrip() for line in debug if REASONS.search(line)]
        return "Orca's reasons in its debug file:\n  " + "\n  ".join(lines[-40:] or ["(none)"])

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        shutil.rmtree(self.folder, ignore_errors=True)
