#!/usr/bin/env python3
"""Runs bench_stress_calc cases one per process, alternating between builds.

    compare.py --build old=/path/to/old/bench_stress_calc \
               --build new=build/bench/bench_stress_calc \
               --build new8=build/bench/bench_stress_calc@8 \
               --case BM_StressCalc/20/20/49/1/1/iterations:1/real_time \
               --case ... [--repeat 2]

A build given as path@T runs the cases with T threads (their fifth
argument replaced).

Every case runs once per build and repetition, the builds alternating, so
that a machine under a varying load charges them alike. Each run goes
through /usr/bin/time -v for its wall time and peak resident memory; the
benchmark's own counters (phase times, periods, a displacement) are read
from its JSON output. Prints one Markdown table row per case and build
(the fastest repetition) and writes everything as JSON with --json.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile


def run_case(binary, case):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "out.json")
        args = ["/usr/bin/time", "-v", binary, "--benchmark_filter=^" + re.escape(case) + "$",
                "--benchmark_format=json", "--benchmark_out=" + out]
        proc = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        result = {"rc": proc.returncode}
        for line in proc.stderr.splitlines():
            line = line.strip()
            if line.startswith("Maximum resident set size"):
                result["peak_MB"] = int(line.split(":")[1]) / 1024.0
            elif line.startswith("Elapsed (wall clock) time"):
                parts = line.rsplit(" ", 1)[1].split(":")
                seconds = 0.0
                for p in parts:
                    seconds = seconds * 60 + float(p)
                result["process_s"] = seconds
        try:
            with open(out) as f:
                data = json.load(f)
            runs = data.get("benchmarks", [])
            if runs:
                r = runs[0]
                result["time_s"] = r.get("real_time")
                result["error"] = r.get("error_message")
                for key, value in r.items():
                    if isinstance(value, (int, float)) and key not in result:
                        result[key] = value
        except (OSError, ValueError):
            result["error"] = "no output"
        return result


def with_threads(case, threads):
    parts = case.split("/")
    parts[5] = threads
    return "/".join(parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", action="append", required=True, help="name=path of a benchmark binary")
    parser.add_argument("--case", action="append", required=True, help="full benchmark name")
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--json")
    a = parser.parse_args()
    builds = [b.split("=", 1) for b in a.build]
    results = []
    for case in a.case:
        per_build = {name: [] for name, _ in builds}
        for rep in range(a.repeat):
            order = builds if rep % 2 == 0 else list(reversed(builds))
            for name, path in order:
                binary, _, threads = path.partition("@")
                r = run_case(binary, with_threads(case, threads) if threads else case)
                per_build[name].append(r)
                print(f"# {case} {name} rep {rep}: {r.get('time_s')} s, {r.get('peak_MB', 0):.0f} MB",
                      file=sys.stderr, flush=True)
        for name, _ in builds:
            ok = [r for r in per_build[name] if r.get("time_s") is not None and not r.get("error")]
            best = min(ok, key=lambda r: r["time_s"]) if ok else (per_build[name][0] if per_build[name] else {})
            results.append({"case": case, "build": name, "best": best, "runs": per_build[name]})
            extra = " ".join(f"{k}={best[k]:.4g}" for k in
                             ("assembly_s", "bc_s", "factor_s", "solve_s", "extract_s", "T1", "T2", "T3", "top_dx")
                             if k in best)
            t = best.get("time_s")
            print(f"| {case} | {name} | {t if t is None else f'{t:.3f}'} | {best.get('peak_MB', 0):.0f} | "
                  f"{best.get('error') or ''} {extra} |", flush=True)
    if a.json:
        with open(a.json, "w") as f:
            json.dump(results, f, indent=1)


if __name__ == "__main__":
    main()
