#!/usr/bin/env python3
"""Takes the Deep Sea's pictures: every area with its landmark, the elevator's ride, the buildings and their panels,
the story's sites, the bosses and the claws, at each size. It speaks the driver's line protocol to `zarvelune-shots`,
which adds a warp, and starts from the sturdiness suite's saves. It prints each picture's draw calls and triangles
against the budget for a frame, and writes them to `shots.json` beside the pictures.

    deep_sea.py PROGRAM OUT [--sizes 540x960,1280x720] [--only WORD]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

SAVES = os.path.join(os.path.dirname(__file__), "..", "..", "tests", "journeys", "sturdiness", "saves")
# Where content/scenes/Level2.json places the Deep Sea.
DEEP_SEA = (1000, -20, 0)
MOST_DRAW_CALLS = 150
MOST_TRIANGLES = 60000
DEAL_CLOSE = "DealPanel/Body/Panel/Close"


class Shots:
    def __init__(self, program, save, size, now):
        self.data = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen(
            [program, "--data-dir", self.data.name, "--save", os.path.join(SAVES, save), "--size", size,
             "--now", now], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, do, **arguments):
        self.process.stdin.write(json.dumps({"do": do, **arguments}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{do}: {answer['error']}")
        return answer

    def items(self):
        return self("ui")["items"]

    def press(self, name_or_text):
        """Taps the pressable item whose path ends with it, or whose text it is. False when none shows."""
        for item in self.items():
            if item["pressable"] and (item["path"].endswith(name_or_text) or item["text"] == name_or_text):
                x, y, w, h = item["rect"]
                self("touch", phase="down", x=x + w / 2, y=y + h / 2)
                self("touch", phase="up", x=x + w / 2, y=y + h / 2)
                self("wait", seconds=0.6)
                return True
        return False

    def close_deals(self):
        for _ in range(6):
            self("wait", seconds=1)
            self.press(DEAL_CLOSE)

    def warp(self, x, z, y=0):
        self("warp", to=[DEEP_SEA[0] + x, DEEP_SEA[1] + y, DEEP_SEA[2] + z])

    def quit(self):
        self("quit")
        self.process.stdin.close()
        self.process.wait()
        self.data.cleanup()


# Each session starts from a save; each of its steps is (what, ...). Positions are in the Deep Sea's own space.
SESSIONS = [
    # The Deep Sea's arrival: the first buildings, and the ride up and down.
    ("story", "2027-03-02 10:00:00", [
        ("shoot", "arrival"),
        # Down by the elevator, as a player comes.
        ("warp_onto", "SubmarineElevatorTrigger", "Level1"), ("wait", 0.2), ("shoot", "elevator-down-1"),
        ("wait", 0.5), ("shoot", "elevator-down-2"), ("wait", 0.5), ("shoot", "elevator-down-3"), ("wait", 6),
        ("shoot", "elevator-arrived"),
        ("warp", 0, 4), ("wait", 2), ("shoot", "hearth"),
        ("warp", 0, 62), ("wait", 2), ("shoot", "seismograph"),
        ("warp", 0, 59), ("wait", 2), ("shoot", "seismograph-screen"),
        ("warp", 6, -15), ("wait", 2), ("shoot", "exchanger"),
        ("press", "Exchanger/WorldButton/Button"), ("wait", 1), ("shoot", "exchanger-panel"),
        ("press", "Close"), ("wait", 1),
        ("warp", 40, 0), ("wait", 2), ("shoot", "chutulu"),
        ("warp", 42.5, -1), ("wait", 2), ("shoot", "chutulu-screen"),
        # The first cooler's stand, not yet bought (later saves have it at its top level).
        ("warp", -53, -65), ("wait", 3), ("shoot", "cooler-buy"),
        ("warp", 24, 0), ("wait", 2), ("shoot", "elevator-dock"),
        ("warp_onto", "SubmarineElevatorTrigger", "Level2"), ("wait", 0.2), ("shoot", "elevator-up-1"),
        ("wait", 0.5), ("shoot", "elevator-up-2"), ("wait", 0.5), ("shoot", "elevator-up-3"), ("wait", 6),
        ("shoot", "elevator-up-arrived"),
    ]),
    # Late in the Deep Sea: every area open, the converters and factories at work, the bosses at home.
    ("throne", "2027-03-02 13:41:00", [
        ("warp", 0, 70), ("wait", 2), ("shoot", "works"),
        ("warp", 17, -2), ("wait", 2), ("shoot", "energy-store"),
        ("press", "EnergyStore/Sign"), ("wait", 1), ("shoot", "energy-panel"),
        ("press", "Close"), ("wait", 1),
        ("warp", -16, 61), ("wait", 2), ("shoot", "converter-melting"),
        ("warp", -16, 66), ("wait", 2), ("shoot", "converter-gauge"),
        ("press", "ConverterMelting/Gauge/Progress/Button"), ("wait", 1), ("shoot", "converter-panel"),
        ("press", "Close"), ("wait", 1),
        ("warp", -15, -5), ("wait", 2), ("shoot", "factory-bottle"),
        ("warp", -18.8, -6.8), ("wait", 2),
        ("press", "Bottle/Site/WorldButton/Button"), ("wait", 1), ("shoot", "factory-bottle-panel"),
        ("press", "Close"), ("wait", 1),
        ("warp", 9, 13), ("wait", 2), ("shoot", "factory-pearl"),
        ("warp", 9.4, 17.7), ("wait", 2),
        ("press", "Pearl/Site/WorldButton/Button"), ("wait", 1), ("shoot", "factory-pearl-panel"),
        ("press", "Close"), ("wait", 1),
        # Sold at the base first, for the claws strike only while the stomach has room.
        # Selling spends the store's energy, and the card that offers more for a video comes up.
        ("warp", 0, -2), ("wait", 4), ("shoot", "energy-card"),
        ("warp", -62, 8), ("wait", 1), ("burst", "claws", 6, 0.3),
        ("warp", -65, 12), ("wait", 2), ("shoot", "ashfall"),
        ("warp", 44, -7), ("wait", 2), ("shoot", "chutulu-risen"),
        ("warp", 42.5, -1), ("wait", 2), ("shoot", "chutulu-risen-screen"),
        ("warp", 12, 48), ("wait", 2), ("shoot", "portal"),
        ("warp", 12, 51), ("wait", 2), ("shoot", "portal-screen"),
        ("warp", 0, 59), ("wait", 2), ("shoot", "seismograph-done"),
        ("warp", -36, -64), ("wait", 2), ("shoot", "cinders"),
        ("warp", -53, -65), ("wait", 4), ("shoot", "cooler"),
        ("warp", 5, -70), ("wait", 2), ("shoot", "glowworm"),
        ("warp", 55, -54), ("wait", 2), ("shoot", "mold"),
        ("warp", 71, 46), ("wait", 2), ("shoot", "vents"),
        ("warp", -131, 22), ("wait", 6), ("shoot", "rift"),
        ("warp", -93, -114), ("wait", 2), ("shoot", "pillars"),
        ("warp", 7, -146), ("wait", 2), ("shoot", "trench"),
        ("warp", 109, -112), ("wait", 6), ("shoot", "crown"),
        ("warp", 137, 83), ("wait", 2), ("shoot", "throne"),
        ("warp", -100, -112), ("wait", 2), ("dump",), ("shoot", "rizid"),
        ("warp", -119, 28), ("wait", 2), ("dump",), ("shoot", "hunt-lodge"),
        ("press", "Lodge/WorldButton/Button"), ("wait", 1), ("shoot", "hunt-panel"),
        ("press", "Close"), ("wait", 1),
        ("warp", -124, 8), ("wait", 2), ("shoot", "hunt-lair"),
        ("warp", 130, 72), ("wait", 2), ("shoot", "crab-arena"),
        ("warp", -12, -3), ("wait", 2), ("shoot", "teleporter-hearth"),
    ]),
    # Chutulu's first stone handed in: the quest's reward, then his word with his portrait, then the camera on the
    # hollow that the stone fills.
    ("story", "2027-03-02 10:00:00", [
        ("autoplay", {"seconds": 5400, "until_quest": "Chutulu1"}), ("wait", 1.5), ("shoot", "chutulu-tutorial-reward"),
        ("press", "Collect"), ("wait", 2), ("shoot", "chutulu-tutorial-speech"),
        ("press", "SpeechPopUp/Body/Dismiss"), ("wait", 2.5), ("shoot", "chutulu-tutorial-hollow"),
        ("press", "TextPopUp/Body/Panel/Content/Dismiss"), ("wait", 2), ("shoot", "chutulu-tutorial-after"),
    ]),
    # The top level with Rizid's keys in hand: his site, the last Brumaloth and the crab boss, each at its attacks.
    ("rizid", "2027-03-02 14:24:00", [
        ("warp", -100, -114.5), ("wait", 2), ("shoot", "rizid-screen"),
        # The third Brumaloth: its arms hold the creature back while it roars, fires and calls its brood.
        ("warp", -124, 8), ("wait", 3),
        ("warp_by", "BossTentaclePassiveAttack", "", 0, -8), ("wait", 0.5),
        ("burst", "brumaloth", 12, 1.0),
        # King Carapax: the charge, the waves of its brood and its flight. By way of the Hearth, so that the rift
        # has left the boss zone and streamed out first, as it would on the long swim.
        ("warp", 0, 8), ("wait", 4),
        ("warp", 130, 66), ("wait", 3),
        ("warp_by", "BossDashAttack", "", 0, -10), ("wait", 0.3),
        ("burst", "crab-boss", 16, 1.0),
    ]),
]


def run(program, out, size, only, record):
    for save, now, steps in SESSIONS:
        names = [step[1] for step in steps if step[0] in ("shoot", "burst")]
        if only and not any(only in name for name in names):
            continue
        shots = Shots(program, save, size, now)
        shots("ready")
        shots.close_deals()
        for step in steps:
            what = step[0]
            if what == "warp":
                shots.warp(*step[1:])
            elif what == "warp_onto":
                # Onto the thing itself, wherever content put it: (component, a part of its path).
                found = [o for o in shots("find", component=step[1])["objects"] if step[2] in o["path"]]
                if found:
                    shots("warp", to=found[0]["position"])
                else:
                    print(f"  no {step[1]} at {step[2]}", file=sys.stderr)
            elif what == "warp_by":
                # Beside the first active thing with that component: (component, a part of its path, dx, dz).
                found = [o for o in shots("find", component=step[1])["objects"] if step[2] in o["path"]]
                if found:
                    x, y, z = found[0]["position"]
                    shots("warp", to=[x + step[3], y, z + step[4]])
                else:
                    print(f"  no {step[1]}", file=sys.stderr)
            elif what == "burst":
                # A shot every so often, for what moves too fast to catch in one: (name, count, seconds between).
                for index in range(1, step[2] + 1):
                    if not only or only in step[1]:
                        shoot(shots, out, f"{step[1]}-{index}", size, record)
                    shots("wait", seconds=step[3])
            elif what == "wait":
                shots("wait", seconds=step[1])
            elif what == "press":
                for _ in range(3):
                    if not shots.press(DEAL_CLOSE):
                        break
                    shots("wait", seconds=1)
                if not shots.press(step[1]):
                    print(f"  {step[1]} is not on screen", file=sys.stderr)
            elif what == "dump":
                for item in shots.items():
                    if not item["path"].startswith("MasterCanvas/HUD") and (item["pressable"] or item["text"]):
                        print(f"    {'*' if item['pressable'] else ' '} {item['path']} {item['text']!r} {item['rect']}")
            elif what == "autoplay":
                shots("autoplay", **step[1])
            elif what == "shoot":
                if only and only not in step[1]:
                    continue
                # A timed deal that the game put up meanwhile is closed first, as a player who came to look would.
                for _ in range(3):
                    if not shots.press(DEAL_CLOSE):
                        break
                    shots("wait", seconds=1)
                shoot(shots, out, step[1], size, record)
        shots.quit()


def shoot(shots, out, name, size, record):
    answer = shots("screenshot", file=os.path.join(out, f"{name}-{size}.png"))
    calls, triangles = answer["draw_calls"], answer["triangles"]
    over = calls > MOST_DRAW_CALLS or triangles > MOST_TRIANGLES
    state = shots("state")
    health = state["health"]
    print(f"{name:24} {size:9} {calls:4} draw calls {triangles:6} triangles  health {health}{'  OVER' if over else ''}")
    record.append({"name": name, "size": size, "draw_calls": calls, "triangles": triangles, "health": health})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("out")
    parser.add_argument("--sizes", default="540x960,1280x720")
    parser.add_argument("--only", help="only the pictures whose names hold this")
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    record = []
    for size in options.sizes.split(","):
        run(options.program, options.out, size, options.only, record)
    with open(os.path.join(options.out, "shots.json"), "w") as file:
        json.dump(record, file, indent=1)
    return 1 if any(r["draw_calls"] > MOST_DRAW_CALLS or r["triangles"] > MOST_TRIANGLES for r in record) else 0


if __name__ == "__main__":
    sys.exit(main())
