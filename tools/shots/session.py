"""A session of `zarvelune-shots`, which speaks the driver's line protocol and adds a warp, and what the picture
scripts share around it: the sturdiness suite's saves, the frame's budget, the steps that every script takes (wait,
press, shoot) and the command line.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

SAVES = os.path.join(os.path.dirname(__file__), "..", "..", "tests", "journeys", "sturdiness", "saves")
MOST_DRAW_CALLS = 150
MOST_TRIANGLES = 60000
DEAL_CLOSE = "DealPanel/Body/Panel/Close"


class Shots:
    """The game, started from a save (a folder of `SAVES`, or a path) at that size and time."""

    def __init__(self, program, save, size, now, remote_config=None):
        self.data = tempfile.TemporaryDirectory()
        more = ["--remote-config", remote_config] if remote_config else []
        self.process = subprocess.Popen(
            [program, "--data-dir", self.data.name, "--save", os.path.join(SAVES, save), "--size", size,
             "--now", now, *more], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, do, **arguments):
        self.process.stdin.write(json.dumps({"do": do, **arguments}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{do}: {answer['error']}")
        return answer

    def items(self):
        return self("ui")["items"]

    def tap(self, item):
        x, y, w, h = item["rect"]
        self("touch", phase="down", x=x + w / 2, y=y + h / 2)
        self("touch", phase="up", x=x + w / 2, y=y + h / 2)

    def press(self, name_or_text):
        """Taps the pressable item whose path ends with it, or whose text it is. False when none shows."""
        for item in self.items():
            if item["pressable"] and (item["path"].endswith(name_or_text) or item["text"] == name_or_text):
                self.tap(item)
                self("wait", seconds=0.6)
                return True
        return False

    @classmethod
    def started(cls, program, save, size, now):
        """A session that is ready for its steps: the opening's deals are shut."""
        shots = cls(program, save, size, now)
        shots("ready")
        shots.wait_out_deals()
        return shots

    def close_deals(self, tries=3):
        """Closes the timed deals that the game put up meanwhile, as a player who came to look would."""
        for _ in range(tries):
            if not self.press(DEAL_CLOSE):
                return
            self("wait", seconds=1)

    def wait_out_deals(self):
        """The deals that a session opens with, which come one after another."""
        for _ in range(6):
            self("wait", seconds=1)
            self.press(DEAL_CLOSE)

    def press_step(self, name_or_text):
        """A script's press: deals out of the way first, and a word when it is not there to press."""
        self.close_deals()
        if not self.press(name_or_text):
            print(f"  {name_or_text} is not on screen", file=sys.stderr)

    def play(self, steps, picture, own):
        """Takes the steps that every script takes alike (wait, press, shoot), hands the rest to `own`, and quits.
        A shoot step calls `picture` with its name once the deals are out of the way."""
        for step in steps:
            if step[0] == "wait":
                self("wait", seconds=step[1])
            elif step[0] == "press":
                self.press_step(step[1])
            elif step[0] == "shoot":
                self.close_deals()
                picture(step[1])
            else:
                own(step)
        self.quit()

    def quit(self):
        self("quit")
        self.process.stdin.close()
        self.process.wait()
        self.data.cleanup()


def shoot(shots, out, name, size, record, **more):
    """A picture into `out`, its cost printed against the budget and kept in `record`, with whatever else is given."""
    answer = shots("screenshot", file=os.path.join(out, f"{name}-{size}.png"))
    calls, triangles = answer["draw_calls"], answer["triangles"]
    over = calls > MOST_DRAW_CALLS or triangles > MOST_TRIANGLES
    extra = "".join(f"  {key} {value}" for key, value in more.items())
    print(f"{name:24} {size:9} {calls:4} draw calls {triangles:6} triangles{extra}{'  OVER' if over else ''}")
    record.append({"name": name, "size": size, "draw_calls": calls, "triangles": triangles, **more})


def command_line(only_help):
    """The scripts' arguments: PROGRAM OUT [--sizes ...] [--only ...]; OUT is made."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("out")
    parser.add_argument("--sizes", default="540x960,1280x720")
    parser.add_argument("--only", help=only_help)
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    return options


def finish(out, record):
    """Writes `shots.json` beside the pictures; the exit code is 1 when any picture is over the budget."""
    with open(os.path.join(out, "shots.json"), "w") as file:
        json.dump(record, file, indent=1)
    return 1 if any(r["draw_calls"] > MOST_DRAW_CALLS or r["triangles"] > MOST_TRIANGLES for r in record) else 0
