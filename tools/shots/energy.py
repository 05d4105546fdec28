#!/usr/bin/env python3
"""Takes the energy store's pictures: the feed beside its HUD button while a bot pours its load into the store, the
info panel with its row of bots, and the shop's energy page, at each size. It starts `zarvelune-shots` from the
sturdiness suite's throne save, where the store runs, with a hunter and a gatherer bought in the Coral Sea.

    energy.py PROGRAM OUT [--sizes 540x960,1280x720]
"""
import sys

from session import command_line
from shop import ShopShots, buy_buttons, width_height


def with_bots(storage):
    storage["Bot"]["Container"] = [
        {"id": {"type": kind, "map": 1}, "count": 1, "catchSpd": 0, "capacity": 0} for kind in (0, 1)]


def feed(s):
    """Waits for a bot to come home and pour, and takes the feed as its picture swells in."""
    for step in range(1800):
        s.shots("wait", seconds=0.1)
        if step % 50 == 0:
            s.close_deals()
        if any(i["path"].endswith("Feed/TransferItem/Picture") for i in s.shots.items()):
            s.shots("wait", seconds=0.5)
            s.shoot("energy-feed")
            return
    print(f"  no bot poured at {s.size}", file=sys.stderr)


def info(s):
    s.press("Energy/Badge/InfoButton", wait=1)
    s.shoot("energy-info")
    s.close("EnergyInfo")


def shop_page(s):
    w, h = width_height(s.size)
    s.press("ShopButton", wait=1.5)
    for _ in range(14):
        if buy_buttons(s, "Energy"):
            break
        s.drag(w / 2, h * 0.8, h * 0.45)
    s.shots("wait", seconds=0.5)
    s.shoot("energy-shop-page")
    s.press("Shop/Frame/Close", wait=1)


def run(program, out, size, only):
    s = ShopShots(program, out, size, "2027-03-01 14:00:00", only, save="throne", edit=with_bots)
    s.shots.wait_out_deals()
    s.close_deals()
    feed(s)
    info(s)
    shop_page(s)
    s.quit()


def main():
    options = command_line("only the pictures whose names hold this")
    for size in options.sizes.split(","):
        run(options.program, options.out, size, options.only)
    return 0


if __name__ == "__main__":
    sys.exit(main())
