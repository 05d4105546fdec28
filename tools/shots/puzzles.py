#!/usr/bin/env python3
"""Takes the puzzles' pictures: each jigsaw's board empty, half and full and claimed, a carried piece, the travel board
under the bones' shoal, the physical puzzle's basin in the same stages, the chest through its cycle, and every puzzle
screen, at each size. Each stage starts from a sturdiness save whose puzzle records are set to it.

    puzzles.py PROGRAM OUT [--sizes 540x960,1280x720] [--only WORD,...]
"""
import datetime
import json
import os
import shutil
import sys
import tempfile

from session import SAVES, Shots, command_line, finish, shoot

JIGSAWS = ["Shell", "Bottle", "Energy", "Travel"]
# Puzzle states as saved.
IN_PROGRESS, IN_QUEST, COMPLETED, CLAIMED = 3, 4, 5, 6


def file_time(when):
    """The chest's cycle start as the save keeps it: 100 ns steps since 1601."""
    return (when - datetime.datetime(1601, 1, 1)) // datetime.timedelta(microseconds=1) * 10


def save_with(base, folder, records):
    """A copy of the save `base` in `folder`, with these puzzle records laid over its own."""
    shutil.copytree(os.path.join(SAVES, base), folder)
    path = os.path.join(folder, "storage.json")
    with open(path) as file:
        storage = json.load(file)
    for name, fields in records.items():
        storage[name].update(fields)
    with open(path, "w") as file:
        json.dump(storage, file)
    return folder


def jigsaws(state, count):
    return {f"{name}Puzzle": {"State": state, "DroppedPieceCount": count} for name in JIGSAWS}


CORAL_NOW = "2027-03-01 10:00:00"
DEEP_NOW = "2027-03-01 14:10:00"
CYCLE_START = file_time(datetime.datetime(2027, 3, 1, 14, 0, 0))


def chest(state):
    return {"BreakablePuzzle": {"State": state, "LastPuzzleStartFTime": CYCLE_START, "IsQuestRestarted": True}}


def physical(state, count):
    return {"PhysicalPuzzle": {"State": state, "DroppedPieceCount": count}}


def board_steps(stage, panel=False):
    steps = []
    for name in JIGSAWS:
        steps += [("site", f"{name}Jigsaw"), ("wait", 2), ("shoot", f"{name.lower()}-{stage}")]
        if panel:
            steps += [("press", f"{name}Jigsaw/WorldButton/Button"), ("wait", 1),
                      ("shoot", f"{name.lower()}-{stage}-screen"), ("press", "Close"), ("wait", 1)]
    return steps


# Each session: (save, records, now, steps). A "site" step puts the creature where a player stops at that puzzle.
SESSIONS = [
    ("late", jigsaws(IN_PROGRESS, 0), CORAL_NOW, board_steps("empty", panel=True) + [
        # The travel board's first piece, taken by a tentacle and carried to its board.
        ("piece", "TravelJigsaw"), ("wait", 1.5), ("shoot", "travel-piece-carried"),
        ("site", "TravelJigsaw", 0, -6), ("wait", 0.4), ("shoot", "travel-piece-at-board"),
        ("wait", 4), ("shoot", "travel-piece-seated"),
        # The bones' shoal swims over the travel board while its next piece is on the way.
        ("shoal", "TravelJigsaw"), ("wait", 3), ("shoot", "travel-under-shoal-1"), ("wait", 3),
        ("shoot", "travel-under-shoal-2"), ("wait", 3), ("shoot", "travel-under-shoal-3"),
    ]),
    ("late", jigsaws(IN_PROGRESS, 4), CORAL_NOW, board_steps("half")),
    ("late", jigsaws(COMPLETED, 9), CORAL_NOW, board_steps("full", panel=True)),
    ("late", jigsaws(CLAIMED, 9), CORAL_NOW, board_steps("claimed", panel=True)),
    ("rizid", {**physical(IN_PROGRESS, 0), **chest(IN_QUEST)}, DEEP_NOW, [
        ("site", "Glowworm", 0, -12), ("wait", 2), ("shoot", "physical-empty"),
        ("site", "Glowworm"), ("wait", 1), ("press", "Glowworm/WorldButton/Button"), ("wait", 1), ("shoot", "physical-empty-screen"),
        ("press", "Close"), ("wait", 1),
        ("site", "BreakableChest"), ("wait", 3), ("shoot", "chest-quest"),
        ("site", "BreakableChest", 0, 0), ("wait", 2), ("shoot", "chest-quest-gauge"),
        ("press", "Quest"), ("wait", 1), ("shoot", "chest-quest-screen"),
        ("press", "Close"), ("wait", 1),
    ]),
    ("rizid", {**physical(IN_PROGRESS, 5), **chest(IN_PROGRESS)}, DEEP_NOW, [
        ("site", "Glowworm", 0, -12), ("wait", 2), ("shoot", "physical-half"),
        ("site", "BreakableChest"), ("wait", 3), ("shoot", "chest-key-out"),
        ("key",), ("wait", 1.5), ("shoot", "chest-key-carried"),
        ("site", "BreakableChest", 0, 0), ("wait", 0.6), ("shoot", "chest-key-flies"),
        ("wait", 4), ("shoot", "chest-opened"),
    ]),
    ("rizid", {**physical(COMPLETED, 9), **chest(COMPLETED)}, DEEP_NOW, [
        ("site", "Glowworm", 0, -12), ("wait", 2), ("shoot", "physical-full"),
        ("site", "Glowworm"), ("wait", 1), ("press", "Glowworm/WorldButton/Button"), ("wait", 1), ("shoot", "physical-full-screen"),
        ("press", "Close"), ("wait", 1),
        ("site", "BreakableChest", 0, 0), ("wait", 2), ("shoot", "chest-completed"),
        ("press", "Claim"), ("wait", 0.5), ("shoot", "chest-claim"), ("wait", 3),
        ("press", "Claim"), ("wait", 1), ("shoot", "chest-claimed"),
    ]),
    ("rizid", {**physical(CLAIMED, 9), **chest(CLAIMED)}, DEEP_NOW, [
        ("site", "Glowworm", 0, -12), ("wait", 2), ("shoot", "physical-claimed"),
        ("site", "BreakableChest"), ("wait", 2), ("shoot", "chest-empty"),
    ]),
]


def place_of(shots, component, part):
    found = [o for o in shots("find", component=component)["objects"] if o["path"].endswith(part)]
    return found[0]["position"] if found else None


def puzzle_step(shots, step):
    what = step[0]
    if what == "site":
        # Sites are the objects that carry a puzzle's world button; the creature stops a little before one.
        at = place_of(shots, "Clearing", "/" + step[1])
        if at is None:
            print(f"  no site {step[1]}", file=sys.stderr)
            return
        x, z = (step[2], step[3]) if len(step) > 2 else (0, -4)
        shots("warp", to=[at[0] + x, at[1], at[2] + z])
    elif what == "piece":
        # The piece that lies nearest that board: pieces do not carry their kind in their names.
        site = place_of(shots, "Clearing", "/" + step[1])
        pieces = [o["position"] for o in shots("find", component="PuzzlePieceJigsaw")["objects"]
                  if o["fields"].get("puzzlePieceState") == "Wait"]
        if not site or not pieces:
            print(f"  no piece out by {step[1]}", file=sys.stderr)
            return
        at = min(pieces, key=lambda p: (p[0] - site[0]) ** 2 + (p[2] - site[2]) ** 2)
        shots("warp", to=[at[0], at[1], at[2] - 2])
    elif what == "key":
        at = place_of(shots, "BreakablePuzzlePiece", "")
        if at is None:
            print("  no key out", file=sys.stderr)
            return
        shots("warp", to=[at[0], at[1], at[2] - 2])
    elif what == "shoal":
        # The nearest of the area's prey, brought over the board by putting the creature beside the board
        # and waiting for the shoal that passes; the picture is taken whatever swims there.
        at = place_of(shots, "Clearing", "/" + step[1])
        shots("warp", to=[at[0], at[1], at[2] - 1])


def run(program, out, size, only, record, scratch):
    for number, (save, records, now, steps) in enumerate(SESSIONS):
        names = [step[1] for step in steps if step[0] == "shoot"]
        if only and not any(word in name for name in names for word in only):
            continue
        folder = save_with(save, os.path.join(scratch, f"{size}-{number}"), records)
        shots = Shots.started(program, folder, size, now)

        def picture(name):
            if not only or any(word in name for word in only):
                shoot(shots, out, name, size, record)

        shots.play(steps, picture, lambda step: puzzle_step(shots, step))


def main():
    options = command_line("only the pictures whose names hold one of these words, with commas between")
    record = []
    with tempfile.TemporaryDirectory() as scratch:
        for size in options.sizes.split(","):
            run(options.program, options.out, size, options.only and options.only.split(","), record, scratch)
    return finish(options.out, record)


if __name__ == "__main__":
    sys.exit(main())
