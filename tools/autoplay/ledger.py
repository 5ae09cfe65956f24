#!/usr/bin/env python3
"""Plays the campaign once for every taste and seed with --ledger, and prints the shop's ledger of all of them together.

ledger.py                     7 tastes x seeds 1-3, four campaigns at a time, the autoplay of build/release
ledger.py --battles           also every battle of every squad, with its stand-in's result
ledger.py --keep DIR          keeps each campaign's output in DIR as TASTE.SEED.txt
ledger.py --from DIR          reads the outputs kept in DIR instead of playing

A squad is a trap when, over all the campaigns, the cheapest of its kind in its place kept as much health and earned as
many medals in every battle in which it was fielded. Exits with 1 when a campaign was not won in full or a squad is a trap.
"""
import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import sys

TASTES = ["healing", "shields", "research", "automatic", "siege", "magic", "weapons"]

SQUAD = re.compile(r"^\s*(\d+) (.+) \((\w+)\): (\d+) battles, loot (-?\d+), spent (\d+), (\S+) loot a gold(  TRAP)?$")
UNFIELDED = re.compile(r"^\s*(\d+) (.+) \((\w+)\): never fielded$")
BATTLE = re.compile(r"^\s+(\d+,\d+)\s+(\d+) units\s+(.*?), loot\s+(-?\d+)\s+\| (.*)$")
OUTCOME = re.compile(r"^(\d+) medals, health\s+(\d+)%$")
SUMMARY = re.compile(r"^won (\d+) of (\d+) levels, (\d+) of (\d+) medals, (\d+) battles$")
LOST = re.compile(r"^map \d+ level\s+\d+\s+lost\b")
EXIT = re.compile(r"^autoplay exit (-?\d+)$")
LEDGER_END = re.compile(r"^(\d+) of (\d+) squads fielded, \d+ traps$")


def outcome(text):
    """Medals and health of a result; a stalled battle was never won."""
    if text == "stalled, never won":
        return 0, 0
    found = OUTCOME.match(text)
    if not found:
        raise ValueError(f"cannot read the result {text!r}")
    return int(found[1]), int(found[2])


class Squad:
    def __init__(self, id, title, category):
        self.id, self.title, self.category = id, title, category
        self.battles = []  # (run, level, units, medals, health, loot, stand-in or None, its medals and health or None)
        self.spent = {}  # run -> gold spent on it in that campaign


class Run:
    def __init__(self, taste, seed):
        self.taste, self.seed = taste, seed
        self.name = f"{taste}.{seed}"
        self.won = self.levels = self.medals = self.battles = None
        self.defeats = 0
        self.exit = None
        self.squads_read = 0
        self.squads_listed = None


def read_run(run, text, squads):
    in_ledger = False
    current = None
    for line in text.splitlines():
        if LOST.match(line):
            run.defeats += 1
        if found := EXIT.match(line):
            run.exit = int(found[1])
        if line == "ledger:":
            in_ledger = True
            continue
        if found := SUMMARY.match(line):
            run.won, run.levels, run.medals, run.battles = int(found[1]), int(found[2]), int(found[3]), int(found[5])
            continue
        if not in_ledger:
            continue
        if found := UNFIELDED.match(line):
            squads.setdefault(int(found[1]), Squad(int(found[1]), found[2], found[3]))
            current = None
            run.squads_read += 1
        elif found := SQUAD.match(line):
            current = squads.setdefault(int(found[1]), Squad(int(found[1]), found[2], found[3]))
            current.spent[run.name] = int(found[6])
            run.squads_read += 1
        elif (found := BATTLE.match(line)) and current:
            medals, health = outcome(found[3])
            stand_in, result = None, None
            if found[5] != "no cheaper squad in its place":
                stand_in, _, said = found[5].partition(": ")
                result = None if said == "the copy failed" else outcome(said)
            current.battles.append((run, found[1], int(found[2]), medals, health, int(found[4]), stand_in, result))
        elif found := LEDGER_END.match(line):
            run.squads_listed = int(found[2])
            in_ledger = False


def play(binary, run, keep):
    command = [binary, "--seed", str(run.seed), "--favour", run.taste, "--ledger"]
    done = subprocess.run(command, capture_output=True, text=True)
    run.exit = done.returncode
    if keep:
        with open(os.path.join(keep, f"{run.name}.txt"), "w") as file:
            file.write(done.stdout)
            file.write(done.stderr)
            file.write(f"autoplay exit {done.returncode}\n")
    return done.stdout


def better(battle):
    """Whether the squad kept more health or earned more medals than its stand-in did."""
    _, _, _, medals, health, _, _, result = battle
    return result[0] < medals or result[1] < health


def report(runs, squads, show_battles):
    print("| id | squad | category | battles | tastes that fielded it | medals (mean) | health (mean) | loot there "
          "| loot a gold (median of runs) | against its stand-in |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    traps = []
    fielded = 0
    for squad in sorted(squads.values(), key=lambda s: s.id):
        if not squad.battles:
            print(f"| {squad.id} | {squad.title} | {squad.category} | 0 | | | | | | never fielded |")
            continue
        fielded += 1
        tastes = sorted({battle[0].taste for battle in squad.battles})
        loot = sum(battle[5] for battle in squad.battles)
        rates = [sum(b[5] for b in squad.battles if b[0].name == name) / spent
                 for name, spent in squad.spent.items() if spent > 0]
        rate = f"{statistics.median(rates):.1f}" if rates else "free"
        compared = [battle for battle in squad.battles if battle[7] is not None]
        trap = len(compared) == len(squad.battles) and not any(map(better, compared))
        if trap:
            traps.append(squad)
        if compared:
            against = f"better in {sum(map(better, compared))} of {len(compared)}"
        else:
            against = "no cheaper stand-in"
        if len(compared) < len(squad.battles) and compared:
            against += f" ({len(squad.battles) - len(compared)} without one)"
        print(f"| {squad.id} | {squad.title} | {squad.category} | {len(squad.battles)} | {', '.join(tastes)} "
              f"| {statistics.mean(b[3] for b in squad.battles):.1f} | {statistics.mean(b[4] for b in squad.battles):.0f}% "
              f"| {loot} | {rate} | {against}{'; TRAP' if trap else ''} |")

    print(f"\nfielded {fielded} of {len(squads)} squads; traps {len(traps)}"
          + (": " + ", ".join(f"{s.id} {s.title}" for s in traps) if traps else ""))
    for squad in sorted(squads.values(), key=lambda s: s.id):
        if not squad.battles:
            print(f"never fielded: {squad.id} {squad.title} ({squad.category})")
    print()
    for run in runs:
        result = f"won {run.won} of {run.levels}, {run.medals} medals" if run.won is not None else "no summary"
        print(f"{run.name:12} {result}, {run.defeats} defeats, exit {run.exit}")

    if show_battles:
        for squad in sorted(squads.values(), key=lambda s: s.id):
            if not squad.battles:
                continue
            print(f"\n{squad.id} {squad.title} ({squad.category}): {len(squad.battles)} battles")
            for run, level, units, medals, health, loot, stand_in, result in squad.battles:
                if stand_in is None:
                    against = "no cheaper squad in its place"
                elif result is None:
                    against = f"{stand_in}: the copy failed"
                else:
                    against = f"{stand_in}: {result[0]} medals, health {result[1]:3}%"
                print(f"  {run.name:12} {level:>5}  {units} units  {medals} medals, health {health:3}%, "
                      f"loot {loot:4} | {against}")

    whole = all(run.won is not None and run.won == run.levels and run.exit in (0, None) for run in runs)
    return whole and not traps


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--autoplay", default=os.path.join(here, "..", "..", "build", "release", "bin",
                                                            "tessarind-autoplay"))
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--tastes", default=",".join(TASTES))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", help="keep each campaign's output in this folder")
    parser.add_argument("--from", dest="source", help="read the outputs kept in this folder instead of playing")
    parser.add_argument("--battles", action="store_true", help="also list every battle of every squad")
    options = parser.parse_args()

    runs = [Run(taste, int(seed)) for taste in options.tastes.split(",") for seed in options.seeds.split(",")]
    squads = {}
    if options.source:
        texts = []
        for run in runs:
            with open(os.path.join(options.source, f"{run.name}.txt")) as file:
                texts.append(file.read())
    else:
        if options.keep:
            os.makedirs(options.keep, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(options.jobs, 4))) as pool:
            texts = list(pool.map(lambda run: play(options.autoplay, run, options.keep), runs))
    for run, text in zip(runs, texts):
        read_run(run, text, squads)
        # A ledger that reads as fewer squads than it lists would make traps vanish unseen.
        if run.squads_listed is None:
            sys.exit(f"{run.name}: no ledger in its output (exit {run.exit})")
        if run.squads_read != run.squads_listed:
            sys.exit(f"{run.name}: read {run.squads_read} squads of a ledger that lists {run.squads_listed}")
    return 0 if report(runs, squads, options.battles) else 1


if __name__ == "__main__":
    sys.exit(main())
