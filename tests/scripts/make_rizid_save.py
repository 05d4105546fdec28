#!/usr/bin/env python3
"""Makes the `rizid` save of tests/journeys/sturdiness/saves: the autoplayer's game of `throne` played on until the last
of Rizid's seven keys is in the wallet, and quit there with the ordinary save. The statue's panel is all that stands
between the player and a freed Rizid, and the creature has the level, the upgrades and the wallet that its own play
brought, so that the companion and the bots of both seas come in as they would for a player.

    make_rizid_save.py DRIVER FOLDER

The autoplayer plays until the quest of the last key is met, and then in short turns with the wallet looked at
between them, so that the game is quit before the creature has swum to the statue. (Short turns all the way stalled:
two hours of them brought no key, each turn's autoplayer starting its errands afresh.) `throne` was saved at 13:41
on the game's clock, on the first seed; this plays on from there.
"""
import argparse
import json
import pathlib
import shutil
import subprocess
import sys

PROJECT = pathlib.Path(__file__).resolve().parents[2]
THRONE = PROJECT / "tests/journeys/sturdiness/saves/throne"
SAVED_AT = "2027-03-01 13:42:00"
KEYS = tuple(f"mq_gt_key_{colour}" for colour in ("blue", "green", "orange", "pink", "purple", "red", "yellow"))
# From `throne` the last three keys came 50 minutes in; the last of them is this quest's.
LAST_KEYS_QUEST = "ReclaimingCoralSea"
PLAYED_SECONDS_ALLOWED = 2 * 3600
SECONDS_A_TURN = 2
SAVE_FILES = ("storage.json", "PlayerData.xg", "engine-prefs.json")
RIZID_QUEST = "MainQuest_Rizid"


class Driver:
    def __init__(self, program, data_dir):
        self.process = subprocess.Popen(
            [program, "--data-dir", str(data_dir), "--seed", "1", "--now", SAVED_AT, "--size", "540x960"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __call__(self, do, **arguments):
        self.process.stdin.write(json.dumps({"do": do, **arguments}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{do}: {answer['error']}")
        return answer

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


def has_every_key(wallet):
    return all(wallet.get(key, 0) >= 1 for key in KEYS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("folder", type=pathlib.Path)
    options = parser.parse_args()

    options.folder.mkdir(parents=True, exist_ok=True)
    for name in SAVE_FILES:
        shutil.copy(THRONE / name, options.folder / name)
    driver = Driver(options.driver, options.folder)
    driver("ready")
    played = driver("autoplay", seconds=PLAYED_SECONDS_ALLOWED, until_quest=LAST_KEYS_QUEST)["played_seconds"]
    while not has_every_key(driver("state")["wallet"]) and played < PLAYED_SECONDS_ALLOWED:
        played += driver("autoplay", seconds=SECONDS_A_TURN, until_quest=RIZID_QUEST)["played_seconds"]
    errors = driver("counters")["errors"]
    keys = has_every_key(driver("state")["wallet"])
    status = driver.quit()
    decrypt_preferences(options.folder)
    # What the game keeps beside its files is its own business, not the save's.
    for extra in options.folder.iterdir():
        if extra.name not in SAVE_FILES:
            shutil.rmtree(extra) if extra.is_dir() else extra.unlink()
    storage = json.loads((options.folder / "storage.json").read_text())
    if not keys:
        sys.exit(f"the seven keys are not in the wallet after {played:.0f} s of play")
    if any(quest["Name"] == RIZID_QUEST and quest["Completed"] for quest in storage["MQuest"]["QuestStatuses"]):
        sys.exit("Rizid was freed before the game was quit: take shorter turns")
    if errors or status:
        sys.exit(f"the game logged {errors} errors and quit with {status}")
    print(f"saved in {options.folder} after {played:.0f} s of play")


if __name__ == "__main__":
    main()
