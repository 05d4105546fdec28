#!/usr/bin/env python3
"""Takes the pictures of what pays for a video: the splash, the drawer with the daily calendar, the watch-TV offer and
the video pass, the timed prize from its HUD button to the want-more view, the video's overlay from its start to its
reward, the energy card, a locked barrel's offer, a quest giver's double reward, and the banner once it is switched
on, at each size. It starts `zarvelune-shots` from the sturdiness suite's saves, as shop.py does, and waits for a
video to be ready before it taps a button that asks for one.

    rewards.py PROGRAM OUT [--sizes 540x960,1280x720] [--only WORD]
"""
import os
import sys

import shop
from deep_sea import warp
from session import Shots
from shop import ShopShots

# A rewarded video runs 15 s on the local network.
VIDEO_SECONDS = 16
DRAWER = "Drawer/DrawerButton"


def shown(s, ending):
    return any(item["path"].endswith(ending) or item["text"] == ending for item in s.shots.items())


def wait_for(s, ending, seconds, step=2):
    for _ in range(int(seconds / step)):
        if shown(s, ending):
            return True
        s.shots("wait", seconds=step)
        s.close_deals()
    return shown(s, ending)


def from_drawer(s, button):
    """Opens the drawer's row unless it is open still, and taps one of its buttons."""
    if not shown(s, button):
        s.press(DRAWER)
    s.press(button, wait=1.5)


def video(s, name):
    """The overlay as the video starts and once it has paid, then closed."""
    s.shots("wait", seconds=1)
    s.shoot(f"{name}-video")
    s.shots("wait", seconds=VIDEO_SECONDS)
    s.shoot(f"{name}-video-end")
    s.press("Close", wait=1.5)


def splash(program, out, size, only):
    if only and only not in "splash":
        return
    shots = Shots(program, "middle", size, "2027-03-01 10:00:00")
    shots("wait", seconds=0.5)
    shots("screenshot", file=os.path.join(out, f"splash-{size}.png"))
    print(f"{'splash':34} {size:9}")
    shots.quit()


def drawer(s):
    """The gift button's row, then each of its three screens."""
    s.press(DRAWER)
    s.shoot("drawer")
    s.press("CalendarButton", wait=1.5)
    s.shoot("calendar")
    s.press("Buttons/Take", wait=2)
    s.shoot("calendar-taken")
    s.press("Collect", wait=1.5)
    s.shoot("calendar-after")
    s.close("CalendarPanel")
    s.close_deals()


def calendar_double(s):
    """The calendar once a video is ready: the day's gift offered twice over beside the plain take, then the video and
    what it pays."""
    wait_for_video(s)
    s.press(DRAWER)
    s.press("CalendarButton", wait=1.5)
    s.shoot("calendar-double")
    if s.press("Buttons/Double"):
        video(s, "calendar-double")
        s.shoot("calendar-double-paid")
        s.press("Collect", wait=1.5)
        s.shoot("calendar-double-after")


def pressable(s, ending):
    return any(item["pressable"] and item["path"].endswith(ending) for item in s.shots.items())


def watch_tv(s):
    # The button is judged as the view opens: the first shot shows it waiting for a video, and the view is opened
    # again until one has loaded.
    from_drawer(s, "TvButton")
    s.shoot("watch-tv-no-video")
    for _ in range(12):
        if pressable(s, "WatchTvPanel/Body/Panel/Content/Watch"):
            break
        s.close("WatchTvPanel")
        s.shots("wait", seconds=5)
        from_drawer(s, "TvButton")
    s.shoot("watch-tv")
    s.press("WatchTvPanel/Body/Panel/Content/Watch")
    video(s, "watch-tv")
    s.shoot("watch-tv-paid")
    s.press("Collect", wait=1.5)
    s.shoot("watch-tv-after")
    s.close("WatchTvPanel")
    s.close_deals()


def video_pass(s):
    from_drawer(s, "PassButton")
    s.shoot("pass-weekly")
    s.press("Tabs/LifetimeTab", wait=1)
    s.shoot("pass-lifetime")
    s.close("PassPanel")


def timed_prize(s):
    """The prize comes three minutes into a run; its view, its video and the want-more view after it."""
    if not wait_for(s, "TimedPrizeButton", 240):
        print("  the timed prize did not come", file=sys.stderr)
        return
    s.shoot("timed-prize-button")
    s.press("TimedPrizeButton", wait=1.5)
    s.shoot("timed-prize")
    s.press("Choices/Watch")
    video(s, "timed-prize")
    s.shoot("want-more")
    s.press("WantMore/Body/Collect", wait=1.5)
    s.shoot("want-more-collected")


def energy(s):
    """The energy card comes the first time the base's store falls in a run: the autoplayer sells a load at the base,
    a few seconds at a time, until it does. Then its video, and the smaller offer beside the gauge once it is closed."""
    for _ in range(24):
        if shown(s, "EnergyOffer/Body/Card/Watch"):
            break
        s.shots("autoplay", seconds=5)
    else:
        print("  the energy card did not come", file=sys.stderr)
        return
    s.shots("wait", seconds=1)
    s.shoot("energy-card")
    if s.press("EnergyOffer/Body/Card/Watch"):
        video(s, "energy")
        s.shoot("energy-paid")
    s.press("EnergyOffer/Body/Card/Close", wait=1.5)
    s.shoot("energy-base-offer")


def wait_for_video(s, seconds=30):
    """Videos load a few seconds after the start; a button asked before that says there is none."""
    s.shots("wait", seconds=seconds)
    s.close_deals()


def locked_barrel(s):
    """The barrels of the works as the creature comes near: the melting works' converts in this save, so its barrel
    is withdrawn; the mould works' is idle and offers its barrel, and a video opens it and lets its enemy out."""
    wait_for_video(s)
    # The converters stand at (-16, 66) and (0, 84) of the Deep Sea, their barrels at (6, -4) and (-6, -5) of them.
    warp(s.shots, -10, 60)
    s.shots("wait", seconds=2)
    s.shoot("barrel-withdrawn")
    warp(s.shots, -6, 77)
    s.shots("wait", seconds=2)
    s.shoot("barrel-offer")
    if s.press("ConverterMold/LockedBarrel/Offer/Plate/Watch"):
        video(s, "barrel")
        s.shots("wait", seconds=2)
        s.shoot("barrel-opened")


# A quest whose reward a video doubles, its need met and not yet handed in, and its giver in the Coral Sea.
QUEST = "GillHunt"
GIVER = (42, -22)


def quest_met(storage):
    for quest in storage["Quest"]["Quests"]:
        if quest["name"] == QUEST:
            need = quest["detail"]["need"]
            need["depositAmount"] = need["amount"]
            quest["detail"]["state"] = 1


def quest_double(s):
    """A giver's panel once its need is met, with the button that pays the reward over for a video."""
    wait_for_video(s)
    s.shots("warp", to=[GIVER[0], 0, GIVER[1] - 2])
    s.shots("wait", seconds=2)
    s.close_deals()
    s.press(f"{QUEST}/Offer/Button", wait=1.5)
    s.shoot("quest-panel")
    if s.press("Main/Double"):
        video(s, "quest-double")
        s.shoot("quest-double-paid")


def banner(s):
    """The banner at the foot of the HUD, and over the drawer's row."""
    if not wait_for(s, "Strip/Back", 60):
        print("  the banner did not come", file=sys.stderr)
        return
    s.shots("wait", seconds=1)
    s.shoot("banner")
    s.press(DRAWER)
    s.shoot("banner-drawer")


# Each session: its name, the save it starts from, the day, and its steps.
SESSIONS = [
    ("gifts", "middle", "2027-03-01 10:00:00", [drawer, watch_tv, video_pass]),
    ("prize", "middle", "2027-03-01 10:00:00", [timed_prize, video_pass]),
    ("energy", "throne", "2027-03-01 10:00:00", [energy]),
    ("double", "middle", "2027-03-01 10:00:00", [calendar_double]),
    ("barrel", "throne", "2027-03-01 10:00:00", [locked_barrel]),
    ("quest", "early", "2027-03-01 10:00:00", [quest_double]),
    ("banner", "middle", "2027-03-01 10:00:00", [banner]),
]
SESSION_NAMES = [name for name, *_ in SESSIONS]
# What a session changes in its save, and lays over the remote configuration.
EDITS = {"quest": quest_met}
REMOTE = {"banner": {"plarvok_banner_enabled": True, "plarvok_ads_first_banner_delay": 0}}


def run(program, out, size, only):
    splash(program, out, size, only)
    for name, save, now, steps in SESSIONS:
        # Asked for one session by its name, the others are not started.
        if only in SESSION_NAMES and only != name:
            continue
        s = ShopShots(program, out, size, now, only, save, session=name, edit=EDITS.get(name),
                      remote_config=REMOTE.get(name))
        # The opening's pop-ups come one after another.
        s.shots.wait_out_deals()
        for step in steps:
            step(s)
        s.quit()


if __name__ == "__main__":
    sys.exit(shop.main(run))
