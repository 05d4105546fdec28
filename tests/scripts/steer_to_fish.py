#!/usr/bin/env python3
"""Plays the pen as an outside script would: it speaks only the driver's line protocol, finds the fish with `find`,
and drags the joystick toward the nearest one until the pen's gate opens. It fails when that takes over a minute of
game time.

    steer_to_fish.py DRIVER [--seed N] [--shots FOLDER]
"""
import argparse
import json
import math
import subprocess
import sys
import tempfile

FRAME = 1 / 60
GAME_SECONDS_ALLOWED = 60
STEER_SECONDS = 0.2
# How far the finger pushes the stick from where it went down.
PUSH_PIXELS = 90
# Close enough that the tentacles do the rest.
REACH_METRES = 1.5
GATE_OPEN = "The gate is open!"


class Driver:
    def __init__(self, program, data_dir, seed):
        self.process = subprocess.Popen(
            [program, "--data-dir", data_dir, "--seed", str(seed), "--now", "2027-03-01 10:00:00", "--size", "540x960"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.played = 0.0

    def __call__(self, do, **arguments):
        self.process.stdin.write(json.dumps({"do": do, **arguments}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{do}: {answer['error']}")
        if do == "touch":
            self.played += FRAME
        elif do == "wait":
            self.played += arguments["seconds"]
        return answer

    def quit(self):
        self("quit")
        self.process.stdin.close()
        return self.process.wait()


def flat_distance(a, b):
    return math.hypot(a[0] - b[0], a[2] - b[2])


def nearest_fish(driver, here):
    fish = driver("find", component="EnemyController")["objects"]
    return min(fish, key=lambda one: flat_distance(one["position"], here), default=None)


def gate_is_open(driver):
    return any(item["text"] == GATE_OPEN for item in driver("ui")["items"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--shots", help="a folder for a picture of the start and of the end")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as data_dir:
        driver = Driver(options.driver, data_dir, options.seed)
        driver("ready")
        if options.shots:
            driver("screenshot", file=f"{options.shots}/steering-start.png")
        hero = driver("find", component="PlayerController")["objects"][0]
        # The stick goes down below the hero, where a thumb would rest.
        stick = [hero["screen"][0], hero["screen"][1] + 220]
        held = False
        eaten_before = 0
        while driver.played < GAME_SECONDS_ALLOWED and not gate_is_open(driver):
            state = driver("state")
            here = state["position"]
            target = nearest_fish(driver, here)
            if target is None or flat_distance(target["position"], here) < REACH_METRES:
                if held:
                    driver("touch", phase="up", x=stick[0], y=stick[1])
                    held = False
                driver("wait", seconds=STEER_SECONDS)
                continue
            # Steer by what is seen: from the hero's point on the screen to the fish's.
            hero = driver("find", component="PlayerController")["objects"][0]
            dx = target["screen"][0] - hero["screen"][0]
            dy = target["screen"][1] - hero["screen"][1]
            length = math.hypot(dx, dy) or 1
            if not held:
                driver("touch", phase="down", x=stick[0], y=stick[1])
                held = True
            driver("touch", phase="move", x=stick[0] + dx / length * PUSH_PIXELS, y=stick[1] + dy / length * PUSH_PIXELS)
            driver("wait", seconds=STEER_SECONDS)
            load = state["stomach"]["load"]
            if load != eaten_before:
                print(f"{driver.played:5.1f} s: {load} in the stomach")
                eaten_before = load
        if held:
            driver("touch", phase="up", x=stick[0], y=stick[1])

        opened = gate_is_open(driver)
        if options.shots:
            driver("screenshot", file=f"{options.shots}/steering-end.png")
        errors = driver("counters")["errors"]
        status = driver.quit()

    print(f"played {driver.played:.1f} s of game time; the gate is {'open' if opened else 'shut'}")
    if not opened:
        sys.exit(f"the pen was not finished within {GAME_SECONDS_ALLOWED} s of game time")
    if errors or status:
        sys.exit(f"the game logged {errors} errors and quit with {status}")


if __name__ == "__main__":
    main()
