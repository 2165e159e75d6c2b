#!/usr/bin/env python3
"""Draws a simulated run (dustmere simulate) as a PNG: the stocks over time as the game counts
it, the buildings' levels below, each finished story quest marked on the time axis.

    scripts/plot_simulation.py RESULTS_DIR [OUT.png]     (default RESULTS_DIR/plot.png)
"""
import csv
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip())
    results = Path(sys.argv[1])
    out = Path(sys.argv[2]) if len(sys.argv) == 3 else results / "plot.png"
    timeline = read_rows(results / "timeline.csv")
    quests = read_rows(results / "quests.csv")
    if not timeline:
        sys.exit(f"{results / 'timeline.csv'}: no rows")

    fixed = {"minutes", "play_minutes", "away_minutes", "quests_done", "quest"}
    columns = [c for c in timeline[0] if c not in fixed]
    stocks = [c for c in columns if not c.startswith("level ")]
    levels = [c for c in columns if c.startswith("level ")]
    hours = [float(r["minutes"]) / 60 for r in timeline]

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(13, 9), sharex=True,
                                      gridspec_kw={"height_ratios": [3, 2]})
    for name in stocks:
        values = [float(r[name]) for r in timeline]
        if max(values) > 0:
            top.plot(hours, values, label=name, linewidth=1.2)
    top.set_yscale("symlog", linthresh=100)
    top.set_ylabel("stock")
    top.legend(fontsize=7, loc="upper left", bbox_to_anchor=(1.01, 1))
    for name in levels:
        values = [float(r[name]) for r in timeline]
        if max(values) > 0:
            bottom.step(hours, values, where="post", label=name[len("level "):], linewidth=1.2)
    bottom.set_ylabel("building level")
    bottom.set_xlabel("hours (play and the time away the game counts)")
    bottom.legend(fontsize=7, loc="upper left", bbox_to_anchor=(1.01, 1))

    for i, quest in enumerate(quests):
        end = float(quest["end_minutes"]) / 60
        chapter = quest.get("ends_chapter") == "1"
        for axis in (top, bottom):
            axis.axvline(end, color="black" if chapter else "grey", linewidth=1.6 if chapter else 0.6,
                         alpha=0.8 if chapter else 0.6)
        top.annotate(quest["quest"], (end, 1), xycoords=("data", "axes fraction"), rotation=90,
                     fontsize=6, va="top", ha="right", color="dimgrey")
    away = [float(r["away_minutes"]) for r in timeline]
    for prev, row, h in zip(away, away[1:], hours[1:]):
        if row > prev:
            top.axvspan(h - (row - prev) / 60, h, color="tab:blue", alpha=0.08)
    top.set_title(f"Simulated town: {len(quests)} story quests (dark lines: chapter ends; shaded: time away)")
    fig.tight_layout()
    fig.savefig(out, dpi=90)
    print(out)


if __name__ == "__main__":
    main()
