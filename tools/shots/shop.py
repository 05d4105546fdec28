#!/usr/bin/env python3
"""Takes the shop's pictures: the opening's pop-ups, every tab of the shop scrolled from top to bottom, the confirm
and top-up dialogs, the store's sheet, the VIP screen, and each running deal's HUD button and panel, at each size.
It starts `zarvelune-shots` from the sturdiness suite's saves, as deep_sea.py does, on a Saturday and on a Thursday
so that both day sales run, and once for each deal of the loop.

    shop.py PROGRAM OUT [--sizes 540x960,1280x720] [--only WORD]
"""
import json
import os
import shutil
import sys
import tempfile

from session import DEAL_CLOSE, SAVES, Shots, command_line

LOOPED = ["CrazyZarvoffer", "DeepSeaAvenger", "ArchEnemy"]
# In the order of their enumeration, which the save stores by number.
IDS = ["DeepNeeds", "BlackMarketMadness", "KillTheSharks", "SaturdaySale", "ThursdaySale", "CrazyZarvoffer",
       "LuckyOffer", "PlusOneCelebration", "KingOfTheMonsters", "GhostCatcher", "IndustrialRevolution",
       "DeepSeaAvenger", "ArchEnemy", "GreenHarvest", "QuickStart"]


class ShopShots:
    def __init__(self, program, out, size, now, only, save="throne", loop=None, session="", edit=None,
                 remote_config=None):
        self.folder = tempfile.TemporaryDirectory()
        save_dir = os.path.join(self.folder.name, "save")
        shutil.copytree(os.path.join(SAVES, save), save_dir)
        if loop is not None or edit is not None:
            path = os.path.join(save_dir, "storage.json")
            with open(path) as file:
                storage = json.load(file)
            if loop is not None:
                # The loop offers this deal next, at once: the pause before it has run out.
                storage["Offer"]["LoopData"] = {"state": 2, "currentOfferID": IDS.index(loop), "countdown": 0,
                                                "offlineString": "2027-03-01 10:00:00", "purchaseDatas": []}
            if edit is not None:
                edit(storage)
            with open(path, "w") as file:
                json.dump(storage, file)
        if remote_config is not None:
            path = os.path.join(self.folder.name, "remote-config.json")
            with open(path, "w") as file:
                json.dump(remote_config, file)
            remote_config = path
        self.shots = Shots(program, save_dir, size, now, remote_config)
        self.out, self.size, self.only, self.session = out, size, only, session
        self.shots("ready")

    def find(self, ending):
        for item in self.shots.items():
            if item["pressable"] and (item["path"].endswith(ending) or item["text"] == ending):
                return item
        return None

    def shoot(self, name):
        name = f"{self.session}-{name}" if self.session else name
        if self.only and self.only not in name:
            return
        answer = self.shots("screenshot", file=os.path.join(self.out, f"{name}-{self.size}.png"))
        print(f"{name:34} {self.size:9} {answer['draw_calls']:4} draw calls {answer['triangles']:6} triangles")

    def press(self, ending, wait=0.8):
        found = self.shots.press(ending)
        if not found:
            print(f"  {ending} is not on screen", file=sys.stderr)
        self.shots("wait", seconds=wait)
        return found

    def drag(self, x, y0, y1):
        self.shots("touch", phase="down", x=x, y=y0)
        for step in range(1, 9):
            self.shots("touch", phase="move", x=x, y=y0 + (y1 - y0) * step / 8)
        self.shots("touch", phase="up", x=x, y=y1)
        self.shots("wait", seconds=0.8)

    def close(self, dialog):
        """Taps the close button of that dialog, wherever its template puts it."""
        for item in self.shots.items():
            if item["pressable"] and f"{dialog}/" in item["path"] and item["path"].endswith("Close"):
                self.shots.tap(item)
                self.shots("wait", seconds=1)
                return True
        print(f"  no close on {dialog}", file=sys.stderr)
        return False

    def close_deals(self):
        self.shots.close_deals(tries=4)

    def quit(self):
        self.shots.quit()
        self.folder.cleanup()


def width_height(size):
    w, h = size.split("x")
    return int(w), int(h)


def opening(s):
    """What a player meets at the start: the pop-ups the queue shows, one at a time."""
    s.shots("wait", seconds=1.5)
    s.shoot("opening-1")
    s.close_deals()
    s.shots("wait", seconds=1.5)
    s.shoot("opening-2")
    s.close_deals()


def deals(s, seen):
    """Each running deal's button, as it takes its turn in the HUD's slot, and its panel."""
    for _ in range(80):
        s.shots("wait", seconds=1)
        buttons = [i for i in s.shots.items() if i["pressable"] and "/DealButtons/" in i["path"]]
        for button in buttons:
            name = button["path"].rsplit("/", 1)[-1].removesuffix("Button")
            if name in seen:
                continue
            seen.add(name)
            s.shoot(f"deal-button-{name}")
            s.press(button["path"], wait=1)
            s.shoot(f"deal-{name}")
            s.close_deals()


def shop(s):
    w, h = width_height(s.size)
    s.press("ShopButton", wait=1.5)
    s.shoot("shop-main-0")
    for page in range(1, 12):
        s.drag(w / 2, h * 0.8, h * 0.35)
        s.shoot(f"shop-main-{page}")
    for tab in ("Tabs/Coral", "Tabs/Deep"):
        if s.press(tab, wait=1):
            s.shoot(f"shop-{tab.split('/')[1].lower()}")
            s.drag(w / 2, h * 0.8, h * 0.35)
            s.shoot(f"shop-{tab.split('/')[1].lower()}-1")
    s.press("Tabs/Main", wait=1)
    s.press("Shop/Frame/Close", wait=1)


def buy_buttons(s, panel):
    """The tiles' buttons of that panel of the shown tab that are well on screen."""
    return [i for i in s.shots.items() if i["pressable"] and f"/{panel}/Items/" in i["path"]
            and i["path"].endswith("/Buy") and i["rect"][3] > 30]


def to_packs_for_pearls(s):
    """Opens the shop and scrolls it down to the packs for pearls; the screen's width and height."""
    w, h = width_height(s.size)
    s.press("ShopButton", wait=1.5)
    for page in range(12):
        if len(buy_buttons(s, "BonesAndShells")) > 1:
            break
        s.drag(w / 2, h * 0.8, h * 0.45)
    return w, h


def dialogs(s):
    """The confirm dialog over a pack for pearls, and the store's sheet over a bundle."""
    w, h = to_packs_for_pearls(s)
    buys = buy_buttons(s, "BonesAndShells")
    if len(buys) > 1:
        s.shots.tap(buys[1])
        s.shots("wait", seconds=1)
        s.shoot("confirm")
        s.close("Confirm")
    # A bundle for money brings up the store's own sheet.
    for page in range(12):
        buys = buy_buttons(s, "Bundles")
        if buys:
            break
        s.drag(w / 2, h * 0.35, h * 0.8)
    if buys:
        s.shots.tap(buys[0])
        s.shots("wait", seconds=0.6)
        s.shoot("store-sheet")
        s.press("Sheet/Cancel", wait=2)
    s.press("Shop/Frame/Close", wait=1)


def top_up_money(s):
    """Packs for pearls bought until the pearls run short: the shop then offers pearls for money."""
    to_packs_for_pearls(s)
    for _ in range(16):
        buys = buy_buttons(s, "BonesAndShells")
        if len(buys) < 2:
            break
        s.shots.tap(buys[1])
        s.shots("wait", seconds=1)
        if any("TopUpMoney" in i["path"] for i in s.shots.items()):
            s.shoot("top-up-money")
            s.close("TopUpMoney")
            break
        if not s.press("Confirm/Body/Panel/Content/Yes", wait=1):
            break
        s.press("Collect", wait=1)
    s.press("Shop/Frame/Close", wait=1)


def top_up_currency(s):
    """An upgrade of the creature that its bones cannot pay: the shop offers bones for pearls."""
    s.shots("wait", seconds=1.5)
    s.close_deals()
    s.press("UpgradeButton/OpenUpgrades", wait=1.2)
    for card in [i for i in s.shots.items() if i["pressable"] and "/Upgrades/" in i["path"] and i["path"].endswith("/Buy")]:
        s.shots.tap(card)
        s.shots("wait", seconds=1)
        if any("TopUpCurrency" in i["path"] for i in s.shots.items()):
            s.shoot("top-up-currency")
            s.close("TopUpCurrency")
            break
    s.close("Upgrades")


def vip(s):
    if s.press("VipButton", wait=1.2):
        s.shoot("vip")
        s.close("Vip")


def free_the_companion(storage):
    """The companion's quest done, which opens the factories' deal."""
    storage["MQuest"]["QuestStatuses"].append({"Name": "MainQuest_Rizid", "Completed": True})


SESSIONS = [
    # A Saturday far into the Deep Sea: most deals run, and the Saturday sale.
    ("saturday", "throne", "2027-03-06 10:00:00", None, [opening, deals, shop, dialogs, vip, top_up_money]),
    ("thursday", "throne", "2027-03-04 10:00:00", None, [opening, deals]),
    ("freed", "throne", "2027-03-02 10:00:00", free_the_companion, [opening, deals]),
    # The Coral Sea's late save: what a player of the first sea sees.
    # Its bones pay for none of the creature's next upgrades.
    ("coral", "late", "2027-03-02 10:00:00", None, [opening, deals, shop, top_up_currency]),
]


def run(program, out, size, only):
    seen = set()
    for name, save, now, edit, steps in SESSIONS:
        s = ShopShots(program, out, size, now, only, save, None, name, edit)
        for step in steps:
            if step is deals:
                step(s, seen)
            else:
                step(s)
        s.quit()
    for looped in LOOPED:
        if looped in seen:
            continue
        s = ShopShots(program, out, size, "2027-03-02 10:00:00", only, "throne", looped, "loop")
        # The deals of the opening come up first, the looped one among them: its button stays.
        s.shots("wait", seconds=1.5)
        s.close_deals()
        deals(s, seen)
        s.quit()
    missing = [deal for deal in IDS if deal not in seen]
    if missing:
        print(f"  no picture of {', '.join(missing)} at {size}", file=sys.stderr)


def main(run_size=run):
    """Takes the pictures of `run_size` at each size asked for; rewards.py takes its own in the same way."""
    options = command_line("only the pictures whose names hold this")
    for size in options.sizes.split(","):
        run_size(options.program, options.out, size, options.only)
    return 0


if __name__ == "__main__":
    sys.exit(main())
