#!/usr/bin/env python3
"""Makes the `rizid` save of tests/journeys/sturdiness/saves: the autoplayer's `story` game, taken to the top level and handed all of
Rizid's keys by the testers' menu, so that only the statue's panel stands between the player and a freed Rizid. The
menu raises the level without the upgrades and the wallet that the levels of play in between would have brought. It
touches nothing but the menu's buttons and then plays on until the creature has come down to the Deep
Sea, where Rizid waits, and quits there with the ordinary save.

    make_rizid_save.py DRIVER FOLDER

The story's own way to the keys is hours of play from `story`; this is the stage where the companion and the bots of
both seas come in, and where their playthrough starts.
"""
import argparse
import json
import pathlib
import shutil
import subprocess
import sys

PROJECT = pathlib.Path(__file__).resolve().parents[2]
STORY = PROJECT / "tests/journeys/sturdiness/saves/story"
# The Deep Sea lies far along x from the Coral Sea.
DEEP_SEA_FROM_X = 500
PLAYED_SECONDS_ALLOWED = 1800
SECONDS_TO_SETTLE = 20
# The Sunken Throne, where Rizid waits, opens at the top level.
TOP_LEVEL = 16
SECONDS_OF_NEWS = 3
POP_UP_CLOSERS = ("Continue", "MasterCanvas/Collect", "Dismiss", "DealPanel/Body/Panel/Close")
SAVE_FILES = ("storage.json", "PlayerData.xg", "engine-prefs.json")


class Driver:
    def __init__(self, program, data_dir):
        self.process = subprocess.Popen(
            [program, "--data-dir", str(data_dir), "--seed", "1", "--now", "2027-03-01 10:00:00", "--size",
             "540x960", "--cheats"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __call__(self, do, **arguments):
        self.process.stdin.write(json.dumps({"do": do, **arguments}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{do}: {answer['error']}")
        return answer

    def press(self, name_or_text):
        """Taps the button whose path ends with that name or that bears that text; false when there is none."""
        items = self("ui")["items"]
        for item in items:
            if item["path"].endswith(name_or_text) or item["text"] == name_or_text:
                buttons = [one for one in items if one["pressable"] and item["path"].startswith(one["path"])]
                if not buttons:
                    continue
                x, y, width, height = max(buttons, key=lambda one: len(one["path"]))["rect"]
                self("touch", phase="down", x=x + width / 2, y=y + height / 2)
                self("touch", phase="up", x=x + width / 2, y=y + height / 2)
                self("wait", seconds=0.5)
                return True
        return False

    def must_press(self, name_or_text):
        if not self.press(name_or_text):
            raise RuntimeError(f"there is no {name_or_text!r} to press")

    def quit(self):
        self("quit")
        self.process.stdin.close()
        return self.process.wait()


def decrypt_preferences(folder):
    """Leaves the preferences in the plain form, as the other saves hold them (docs/saves.md)."""
    encrypted = folder / "PlayerData\u4561.xg"
    if not encrypted.exists():
        return
    keys = json.loads((folder / "keys.json").read_text())
    plain = subprocess.run(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-K", keys["key"].encode().hex(), "-iv", keys["iv"].encode().hex(),
         "-in", str(encrypted)], check=True, capture_output=True).stdout
    (folder / "PlayerData.xg").write_bytes(plain)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("folder", type=pathlib.Path)
    options = parser.parse_args()

    options.folder.mkdir(parents=True, exist_ok=True)
    for name in SAVE_FILES:
        shutil.copy(STORY / name, options.folder / name)
    driver = Driver(options.driver, options.folder)
    driver("ready")
    # The elevator's farewell plays as the game starts, and the timed deals open after it.
    driver("wait", seconds=SECONDS_TO_SETTLE)
    while any(driver.press(button) for button in POP_UP_CLOSERS):
        pass
    driver.must_press("CHEATS")
    while driver("state")["level"] < TOP_LEVEL:
        driver.must_press("+1 LEVEL")
        # Each level shows its news over the menu.
        driver("wait", seconds=SECONDS_OF_NEWS)
        while any(driver.press(button) for button in POP_UP_CLOSERS):
            pass
    driver.must_press("STATUE KEYS")
    driver.must_press("Cheats/Menu/Body/Panel/Close")
    played = 0
    while driver("state")["position"][0] < DEEP_SEA_FROM_X and played < PLAYED_SECONDS_ALLOWED:
        played += driver("autoplay", seconds=30)["played_seconds"]
    errors = driver("counters")["errors"]
    deep = driver("state")["position"][0] >= DEEP_SEA_FROM_X
    status = driver.quit()
    decrypt_preferences(options.folder)
    # What the game keeps beside its files is its own business, not the save's.
    for extra in options.folder.iterdir():
        if extra.name not in SAVE_FILES:
            shutil.rmtree(extra) if extra.is_dir() else extra.unlink()
    if not deep:
        sys.exit(f"the creature has not come down to the Deep Sea in {played:.0f} s of play")
    if errors or status:
        sys.exit(f"the game logged {errors} errors and quit with {status}")
    print(f"saved in {options.folder} after {played:.0f} s of play")


if __name__ == "__main__":
    main()
