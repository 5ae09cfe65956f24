#!/usr/bin/env python3
"""Plays a set of battles as a newcomer would, from veteran saves, records what the loudspeakers get and tells how
loud each battle was, how loud the effects were against the music, and whether all of it sits at a game's loudness.

    tools/meter/battles.py                      # the usual set, three battles at a time
    tools/meter/battles.py --battles 30:5 22:8  # veteran 30 on seed 5 and veteran 22 on seed 8
    tools/meter/battles.py --keep /tmp/battles  # keeps the recordings and traces there

Exits with 1 when a battle is off -23 LUFS by more than 3 LU, their mean by more than 2 LU, a true peak rises above
-1 dBTP or a sample clips.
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

LOUDNESS, BATTLE_TOLERANCE, SET_TOLERANCE, HIGHEST_TRUE_PEAK = -23, 3, 2, -1

SCRIPT = """reach ProfileSelect
press profile0
reach MapRoom
press next
reach WarRoom
press next
reach Play
play GameLose
"""


def level_titles():
    text = (ROOT / "content/data/levels.xml").read_text()
    return {design: title for title, design in re.findall(r"<title>(.*?)</title>.*?<design>(.*?)</design>", text, re.S)}


def meter(bin_dir, raw, start, end, music=None):
    command = [str(bin_dir / "tessarind-meter"), str(raw), "--from", str(start), "--to", str(end)]
    if music:
        command += ["--music", str(music)]
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def play(bin_dir, folder, battle):
    won, seed = battle
    raw = folder / f"veteran{won}-seed{seed}.raw"
    script = folder / "lose.txt"
    trace = subprocess.run([str(bin_dir / "tessarind-drive"), str(script), "--veteran", str(won), "--seed", str(seed),
                            "--record", str(raw), "--apart", "--trace"], capture_output=True, text=True).stdout
    (folder / f"veteran{won}-seed{seed}.trace").write_text(trace)
    design = re.search(r"shout LoadLevelDesign (\S+)", trace)
    start = re.search(r"^\s*(\d+) shout StartPlay", trace, re.M)
    end = re.search(r"^\s*(\d+) shout (GameWin|GameLose)$", trace, re.M)
    if not (design and start and end):
        return battle, None
    start_s, end_s = int(start.group(1)) / 1000, int(end.group(1)) / 1000
    mix = meter(bin_dir, raw, start_s, end_s)
    apart = meter(bin_dir, f"{raw}.effects", start_s, end_s, f"{raw}.music").splitlines()[1]
    figures = re.search(r"(-?[\d.]+) LUFS integrated.*true peak (-?[\d.]+) dBTP.* (\d+) clipped", mix)
    share = re.search(r"\((\d+) %\)", apart)
    return battle, dict(design=design.group(1), outcome="won" if end.group(2) == "GameWin" else "lost",
                        seconds=end_s - start_s, lufs=float(figures.group(1)), peak=float(figures.group(2)),
                        clipped=int(figures.group(3)), clear=int(share.group(1)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--battles", nargs="*", help="LEVELS_WON:SEED, the usual set by default")
    parser.add_argument("--bin", default=str(ROOT / "build/release/bin"), help="where the programs are")
    parser.add_argument("--keep", help="a folder to keep the recordings and traces in")
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()

    battles = [tuple(int(n) for n in b.split(":")) for b in options.battles] if options.battles else USUAL
    titles = level_titles()
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(options.keep or scratch)
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "lose.txt").write_text(SCRIPT)
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            results = list(pool.map(lambda b: play(pathlib.Path(options.bin), folder, b), battles))
        if not options.keep:
            for raw in folder.glob("*.raw*"):
                raw.unlink()

    good = True
    print(f"{'battle':14} {'level':34} {'':5} {'s':>5} {'LUFS':>6} {'dBTP':>6} {'clip':>4} {'fx clear':>8}")
    for (won, seed), result in results:
        name = f"--veteran {won} --seed {seed}"
        if result is None:
            print(f"{name:14} did not get through a battle")
            good = False
            continue
        off = abs(result["lufs"] - LOUDNESS) > BATTLE_TOLERANCE or result["peak"] > HIGHEST_TRUE_PEAK or result[
            "clipped"] > 0
        good &= not off
        title = titles.get(result["design"], result["design"])
        print(f"{name:14} {title:34} {result['outcome']:5} {result['seconds']:5.0f} {result['lufs']:6.1f} "
              f"{result['peak']:6.1f} {result['clipped']:4} {result['clear']:7}%{'  OFF' if off else ''}")
    measured = [result["lufs"] for _, result in results if result]
    if measured:
        mean = statistics.mean(measured)
        print(f"mean {mean:.1f} LUFS, from {min(measured):.1f} to {max(measured):.1f}")
        good &= abs(mean - LOUDNESS) <= SET_TOLERANCE
    print("fx clear: the share of 400 ms blocks with an effect in which the effects stand 3 LU over the music")
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
