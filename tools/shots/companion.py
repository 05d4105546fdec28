#!/usr/bin/env python3
"""Takes the helpers' pictures: Rizid's bite landing on prey, and the bots at work beside each sea's BOTS building,
with their loads over them, at each size. It starts `zarvelune-shots` from the sturdiness suite's saves, as
deep_sea.py does, on a copy in which Rizid is freed and rested, and the bots are bought.

    companion.py PROGRAM OUT [--sizes 540x960,1280x720] [--only WORD]
"""
import json
import os
import shutil
import sys
import tempfile

from deep_sea import DEEP_SEA, warp
from session import SAVES, Shots, command_line

# Ashfall Reach, whose prey swim round the creature wherever it stops, in the Deep Sea's own space.
PREY_WATERS = (-72, 22)
# Where content/templates/level1/buildings.json and level2/buildings.json put the BOTS buildings, each in its sea's
# own space, and the Coral Sea's middle.
CORAL_SEA = (0, 0, 0)
CORAL_BOTS = (-9, 0)
DEEP_BOTS = (-6.8, -18.8)
# Long enough for a bite: Rizid's bite rests 4 s between two.
SECONDS_TO_BITE = 12
STEP = 0.05
BITES = 4
# How far from Rizid's middle its bite's effect may play: its reach and its length.
BITE_REACH = 6
# How near the creature's middle, in pixels, a bot's load may cover it; how many such moments, and how long to wait.
NEAR_CREATURE = 200
CLOSE_SHOTS = 4
SECONDS_OF_WORK = 150


def freed(storage):
    """Rizid freed and rested, so that its button summons it at once."""
    storage["MQuest"]["QuestStatuses"].append({"Name": "MainQuest_Rizid", "Completed": True})
    storage["Rizid"]["Data"].update({"state": 1, "actionState": 0, "cooldown": 0.0})


def with_bots(storage):
    """Three hunters and two gatherers bought for each sea."""
    for bots in storage["Bot"]["Container"]:
        bots["count"] = 3 if bots["id"]["type"] == 0 else 2


def copy_of(save, change, folder):
    path = os.path.join(folder, save)
    shutil.copytree(os.path.join(SAVES, save), path)
    with open(os.path.join(path, "storage.json")) as file:
        storage = json.load(file)
    change(storage)
    with open(os.path.join(path, "storage.json"), "w") as file:
        json.dump(storage, file)
    return path


def shoot(shots, out, name, size, only):
    if only and only not in name:
        return
    answer = shots("screenshot", file=os.path.join(out, f"{name}-{size}.png"))
    print(f"{name:24} {size:9} {answer['draw_calls']:4} draw calls {answer['triangles']:6} triangles")


def bite_shown(shots):
    """Whether the bite's effect plays beside Rizid: the crab claws' strike plays the same effect at their prey."""
    rizid = shots("find", component="RizidCompanion")["objects"]
    if not rizid:
        return False
    x, _, z = rizid[0]["position"]
    for found in shots("find", component="ParticleSystem")["objects"]:
        if "RizidBite" in found["path"]:
            bx, _, bz = found["position"]
            if (bx - x) ** 2 + (bz - z) ** 2 < BITE_REACH ** 2:
                return True
    return False


def bite(shots, out, size, only):
    """Rizid summoned among the prey, and the frames just after each of its first bites lands."""
    warp(shots, *PREY_WATERS)
    shots("wait", seconds=1)
    shots.close_deals()
    if not shots.press("RizidButton/Ready"):
        print("  Rizid's button is not ready", file=sys.stderr)
        return
    shoot(shots, out, "rizid-summoned", size, only)
    for bite_number in range(1, BITES + 1):
        waited = 0.0
        while not bite_shown(shots):
            if waited > SECONDS_TO_BITE:
                print(f"  Rizid has not bitten a {bite_number}. time", file=sys.stderr)
                return
            shots("wait", seconds=STEP)
            waited += STEP
        # The bite's burst lasts a quarter of a second; the prey's bar and the number stay for longer.
        shoot(shots, out, f"rizid-bite-{bite_number}", size, only)
        shots("wait", seconds=0.4)
        shoot(shots, out, f"rizid-bite-{bite_number}-after", size, only)
        while bite_shown(shots):
            shots("wait", seconds=STEP)


def creature_on_screen(shots):
    found = shots("find", component="PlayerController")["objects"]
    return found[0]["screen"] if found else None


def bot_label_near_creature(shots):
    """Whether a bot's load shows within the creature's reach on the screen, where it could cover it."""
    creature = creature_on_screen(shots)
    if not creature:
        return False
    for item in shots.items():
        if "Bot/Gauge/" in item["path"] and item["text"]:
            x, y, w, h = item["rect"]
            if abs(x + w / 2 - creature[0]) < NEAR_CREATURE and abs(y + h / 2 - creature[1]) < NEAR_CREATURE:
                return True
    return False


def bots(shots, out, size, only, sea, at, origin):
    """The BOTS building with the bots at work, and each time that one brings its load close to the creature: a
    gatherer comes to take the stomach's load."""
    shots("warp", to=[origin[0] + at[0] + 3, origin[1], origin[2] + at[1] - 4])
    shots("wait", seconds=2)
    shots.close_deals()
    shoot(shots, out, f"bots-{sea}", size, only)
    taken = 0
    waited = 0.0
    while taken < CLOSE_SHOTS and waited < SECONDS_OF_WORK:
        shots("wait", seconds=0.5)
        waited += 0.5
        if bot_label_near_creature(shots):
            taken += 1
            shots.close_deals()
            shoot(shots, out, f"bots-{sea}-close-{taken}", size, only)
            shots("wait", seconds=3)
            waited += 3


SESSIONS = [
    ("rizid", "2027-03-02 14:24:00", freed, lambda shots, out, size, only: bite(shots, out, size, only)),
    ("throne", "2027-03-02 13:41:00", with_bots,
     lambda shots, out, size, only: bots(shots, out, size, only, "deep", DEEP_BOTS, DEEP_SEA)),
]


def run(program, out, size, only):
    for save, now, change, steps in SESSIONS:
        with tempfile.TemporaryDirectory() as folder:
            shots = Shots(program, copy_of(save, change, folder), size, now)
            shots("ready")
            shots.wait_out_deals()
            steps(shots, out, size, only)
            shots.quit()


def main():
    options = command_line("only the pictures whose names hold this")
    for size in options.sizes.split(","):
        run(options.program, options.out, size, options.only)
    return 0


if __name__ == "__main__":
    sys.exit(main())
