#!/usr/bin/env python3
"""Takes the Deep Sea's pictures: every area with its landmark, the elevator's ride, the buildings and their panels,
the story's sites, the bosses and the claws, at each size. It speaks the driver's line protocol to `zarvelune-shots`,
which adds a warp, and starts from the sturdiness suite's saves. It prints each picture's draw calls and triangles
against the budget for a frame, and writes them to `shots.json` beside the pictures.

    deep_sea.py PROGRAM OUT [--sizes 540x960,1280x720] [--only WORD]
"""
import os
import sys

from session import Shots, command_line, finish, shoot

# Where content/scenes/Level2.json places the Deep Sea.
DEEP_SEA = (1000, -20, 0)


def warp(shots, x, z, y=0):
    shots("warp", to=[DEEP_SEA[0] + x, DEEP_SEA[1] + y, DEEP_SEA[2] + z])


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
        ("warp", -100, -112), ("wait", 2), ("shoot", "rizid"),
        ("warp", -100, -120), ("wait", 2), ("dump",), ("shoot", "rizid-sign"),
        ("warp", -119, 28), ("wait", 2), ("dump",), ("shoot", "hunt-lodge"),
        ("press", "Lodge/WorldButton/Button"), ("wait", 1), ("shoot", "hunt-panel"),
        ("press", "Close"), ("wait", 1),
        ("warp", -124, 8), ("wait", 2), ("shoot", "hunt-lair"),
        ("warp", 130, 72), ("wait", 2), ("shoot", "crab-arena"),
        ("warp", -12, -3), ("wait", 2), ("shoot", "teleporter-hearth"),
    ]),
    # The heat's warnings across the screen as the creature swims into the Cinder Flats from the cool Hearth: they
    # come and fade in a few seconds, so a shot every half second.
    ("throne", "2027-03-02 13:41:00", [
        ("wait", 4), ("close_deals",), ("warp", 0, 4), ("wait", 2), ("warp", -36, -64), ("burst", "heat-warning", 24, 0.5),
    ]),
    # Chutulu rises once the creature has met the heat on the way into the Cinder Flats: his scene, from the bay.
    ("story", "2027-03-02 10:00:00", [
        # The session's later deals come up first, for none to come over the scene.
        ("wait", 4), ("close_deals",), ("warp", -32, -39), ("wait", 1.6), ("burst", "chutulu-rise", 5, 1.2),
    ]),
    # Chutulu's first stone handed in: the quest's reward, then his word with his portrait, then the camera on the
    # hollow that the stone fills.
    ("story", "2027-03-02 10:00:00", [
        ("autoplay", {"seconds": 5400, "until_quest": "Chutulu1"}), ("wait", 1.5), ("shoot", "chutulu-tutorial-reward"),
        ("press", "Collect"), ("wait", 2), ("shoot", "chutulu-tutorial-speech"),
        ("press", "SpeechPopUp/Body/Dismiss"), ("wait", 2.5), ("shoot", "chutulu-tutorial-hollow"),
        ("press", "TextPopUp/Body/Panel/Content/Dismiss"), ("wait", 2), ("shoot", "chutulu-tutorial-after"),
    ]),
    # The seismograph opened by Professor Quake's quest, as a player first meets it: swum up to from the front, its
    # sign with no drone back yet, and its panel.
    ("story", "2027-03-02 10:00:00", [
        ("autoplay", {"seconds": 5400, "until_quest": "Seismograph"}), ("wait", 1.5), ("press", "Collect"), ("wait", 3),
        ("warp", 0, 40), ("wait", 1), ("warp", 0, 52), ("wait", 1), ("warp", 0, 56), ("wait", 2),
        ("shoot", "seismograph-open"),
        ("press", "Seismograph/Site/Offer/Open"), ("wait", 1), ("shoot", "seismograph-open-panel"),
        ("press", "Close"), ("wait", 1),
    ]),
    # The top level with Rizid's keys in hand: his site, the last Brumaloth and the crab boss, each at its attacks.
    ("rizid", "2027-03-02 14:24:00", [
        # Before the statue, where a player stops at its sign: from behind it, the sign is under the HUD's foot.
        ("warp", -100, -120), ("wait", 2), ("shoot", "rizid-screen"),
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


def found_by(shots, step):
    """The first active thing with that component whose path holds that part: (what, component, part, ...)."""
    found = [o for o in shots("find", component=step[1])["objects"] if step[2] in o["path"]]
    if not found:
        print(f"  no {step[1]} at {step[2]!r}", file=sys.stderr)
    return found[0]["position"] if found else None


def deep_sea_step(shots, step, picture):
    what = step[0]
    if what == "warp":
        warp(shots, *step[1:])
    elif what == "warp_onto":
        # Onto the thing itself, wherever content put it.
        at = found_by(shots, step)
        if at:
            shots("warp", to=at)
    elif what == "warp_by":
        # Beside it: (..., dx, dz).
        at = found_by(shots, step)
        if at:
            shots("warp", to=[at[0] + step[3], at[1], at[2] + step[4]])
    elif what == "burst":
        # A shot every so often, for what moves too fast to catch in one: (name, count, seconds between).
        for index in range(1, step[2] + 1):
            picture(f"{step[1]}-{index}")
            shots("wait", seconds=step[3])
    elif what == "dump":
        for item in shots.items():
            if not item["path"].startswith("MasterCanvas/HUD") and (item["pressable"] or item["text"]):
                print(f"    {'*' if item['pressable'] else ' '} {item['path']} {item['text']!r} {item['rect']}")
    elif what == "autoplay":
        shots("autoplay", **step[1])
    elif what == "close_deals":
        shots.close_deals()


def run(program, out, size, only, record):
    for save, now, steps in SESSIONS:
        names = [step[1] for step in steps if step[0] in ("shoot", "burst")]
        if only and not any(only in name for name in names):
            continue
        shots = Shots.started(program, save, size, now)

        def picture(name):
            if not only or only in name:
                shoot(shots, out, name, size, record, health=shots("state")["health"])

        shots.play(steps, picture, lambda step: deep_sea_step(shots, step, picture))


def main():
    options = command_line("only the pictures whose names hold this")
    record = []
    for size in options.sizes.split(","):
        run(options.program, options.out, size, options.only, record)
    return finish(options.out, record)


if __name__ == "__main__":
    sys.exit(main())
