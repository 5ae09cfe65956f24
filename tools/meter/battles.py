#!/usr/bin/env python3
"""Plays a set of battles from veteran saves as three kinds of newcomer would, records what the loudspeakers get and
tells how loud each battle was, how loud the effects were against the music, how the mix turned them, and whether
every battle sits at a game's loudness however it is played.

    tools/meter/battles.py                      # the usual set, each by every kind of player, three at a time
    tools/meter/battles.py --battles 30:5 22:8  # veteran 30 on seed 5 and veteran 22 on seed 8
    tools/meter/battles.py --hands idle         # only the player who never taps
    tools/meter/battles.py --keep /tmp/battles  # keeps the recordings and traces there

The players: `aiming` shoots at the nearest goblin, `idle` never taps but to close a card, and `erratic` mans the
squads as the others do but taps anywhere on the field.

Exits with 1 when a battle is off -23 LUFS by more than 2 LU, a true peak rises above -1 dBTP or a sample clips.
"""

import argparse
import concurrent.futures
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# (levels won, seed): the newcomer's losing battles of the second and third maps, the biggest crowds of each map
# (67, 62, 62, 74 and 71 goblins) and a spread of others.
USUAL = [(30, 5), (44, 3), (40, 1), (22, 8), (3, 1), (5, 2), (12, 1), (16, 1), (19, 2), (23, 4), (27, 2), (35, 6),
         (39, 2), (45, 1), (47, 1)]

HANDS = ["aiming", "idle", "erratic"]

LOUDNESS, BATTLE_TOLERANCE, HIGHEST_TRUE_PEAK = -23, 2, -1

SCRIPT = """reach ProfileSelect
press profile0
reach MapRoom
press next
reach WarRoom
press next
reach Play
play GameLose {hands}
"""


def level_titles():
    text = (ROOT / "content/data/levels.xml").read_text()
    return {design: title for title, design in re.findall(r"<title>(.*?)</title>.*?<design>(.*?)</design>", text, re.S)}


def meter(bin_dir, raw, start, end, *more):
    command = [str(bin_dir / "tessarind-meter"), str(raw), "--from", str(start), "--to", str(end), *map(str, more)]
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def play(bin_dir, folder, battle):
    won, seed, hands = battle
    name = f"veteran{won}-seed{seed}-{hands}"
    raw = folder / f"{name}.raw"
    script = folder / f"{hands}.txt"
    script.write_text(SCRIPT.format(hands=hands))
    trace = subprocess.run([str(bin_dir / "tessarind-drive"), str(script), "--veteran", str(won), "--seed", str(seed),
                            "--record", str(raw), "--apart", "--trace"], capture_output=True, text=True).stdout
    (folder / f"{name}.trace").write_text(trace)
    design = re.search(r"shout LoadLevelDesign (\S+)", trace)
    start = re.search(r"^\s*(\d+) shout StartPlay", trace, re.M)
    end = re.search(r"^\s*(\d+) shout (GameWin|GameLose)$", trace, re.M)
    # A player who never taps may hold out for longer than the driver's patience: that much of the battle counts.
    last = re.findall(r"^\s*(\d+) ", trace, re.M)
    if not (design and start and (end or last)):
        return battle, None
    start_s, end_s = int(start.group(1)) / 1000, int(end.group(1) if end else last[-1]) / 1000
    mix = meter(bin_dir, raw, start_s, end_s)
    apart = meter(bin_dir, f"{raw}.effects", start_s, end_s, "--music", f"{raw}.music", "--mix", raw).splitlines()
    figures = re.search(r"(-?[\d.]+) LUFS integrated.*true peak (-?[\d.]+) dBTP.* (\d+) clipped", mix)
    share = re.search(r"\((\d+) %\)", apart[1])
    gain = re.search(r"by (-?[\d.]+) dB in the median, dipped (\d+) times .*, (-?[\d.]+) dB at the deepest", apart[2])
    seconds = end_s - start_s
    outcome = "on" if not end else "won" if end.group(2) == "GameWin" else "lost"
    return battle, dict(design=design.group(1), outcome=outcome,
                        seconds=seconds, lufs=float(figures.group(1)), peak=float(figures.group(2)),
                        clipped=int(figures.group(3)), clear=int(share.group(1)), gain=float(gain.group(1)),
                        dips=int(gain.group(2)) * 60 / seconds, deepest=float(gain.group(3)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--battles", nargs="*", help="LEVELS_WON:SEED, the usual set by default")
    parser.add_argument("--bin", default=str(ROOT / "build/release/bin"), help="where the programs are")
    parser.add_argument("--keep", help="a folder to keep the recordings and traces in")
    parser.add_argument("--hands", nargs="*", choices=HANDS, default=HANDS, help="the kinds of player, all by default")
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()

    sets = [tuple(int(n) for n in b.split(":")) for b in options.battles] if options.battles else USUAL
    battles = [(won, seed, hands) for hands in options.hands for won, seed in sets]
    titles = level_titles()
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(options.keep or scratch)
        folder.mkdir(parents=True, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            results = list(pool.map(lambda b: play(pathlib.Path(options.bin), folder, b), battles))
        if not options.keep:
            for raw in folder.glob("*.raw*"):
                raw.unlink()

    good = True
    print(f"{'battle':22} {'hands':7} {'level':30} {'':4} {'s':>4} {'LUFS':>6} {'dBTP':>5} {'clip':>4} "
          f"{'fx clear':>8} {'gain':>5} {'dips':>5} {'least':>5}")
    for (won, seed, hands), result in results:
        name = f"--veteran {won} --seed {seed}"
        if result is None:
            print(f"{name:22} {hands:7} did not get through a battle")
            good = False
            continue
        off = abs(result["lufs"] - LOUDNESS) > BATTLE_TOLERANCE or result["peak"] > HIGHEST_TRUE_PEAK or result[
            "clipped"] > 0
        good &= not off
        title = titles.get(result["design"], result["design"])
        print(f"{name:22} {hands:7} {title[:30]:30} {result['outcome']:4} {result['seconds']:4.0f} "
              f"{result['lufs']:6.1f} {result['peak']:5.1f} {result['clipped']:4} {result['clear']:7}% "
              f"{result['gain']:5.1f} "
              f"{result['dips']:5.1f} {result['deepest']:5.1f}{'  OFF' if off else ''}")
    for hands in options.hands:
        measured = [result["lufs"] for (_, _, kind), result in results if result and kind == hands]
        if measured:
            print(f"{hands}: mean {statistics.mean(measured):.1f} LUFS, "
                  f"from {min(measured):.1f} to {max(measured):.1f}")
    print("fx clear: the share of 400 ms blocks with an effect in which the effects stand 3 LU over the music")
    print("gain: how the mix turned the effects and the music on their way out, in dB, the median of every 100 ms;")
    print("dips: how often a minute it dipped by more than 3 dB; least: its deepest dip")
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
