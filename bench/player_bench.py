#!/usr/bin/python3
"""Measures the player as a user runs it, against GStreamer's own command-line player fetching the
same chapter in the same run:

  start-up   exec to the first chapter published on the media controls, less the page's own 1,000 ms
             pause before it sets the chapter (the lists are filled 200 ms into that pause)
  play       a press of next to the first request of the new chapter reaching the server, less the
             page's 1,000 ms pause; against gst-launch-1.0 fetching and decoding the same address
  a minute   CPU seconds and peak RSS while one chapter plays with the slideshow running for 60 s;
             against gst-launch-1.0 playing the same chapter for the same time

Runs in a network namespace of its own (port 81 is free there), with Xvfb and a private session bus.

    unshare --user --map-root-user --net -- sh -c 'ip link set lo up && bench/player_bench.py build/app/sonavel'
"""
import os
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
PLAYER = Path(sys.argv[1] if len(sys.argv) > 1 else SOURCE / "build/app/sonavel")
MINUTE = float(os.environ.get("SONAVEL_BENCH_SECONDS", "60"))


def wait_for(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.005)
    raise SystemExit(f"timed out waiting for {what}")


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0.0


def main():
    work = Path(tempfile.mkdtemp(prefix="sonavel-bench-"))
    os.chmod(work, 0o700)
    processes = []

    def start(command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        processes.append(process)
        return process

    try:
        server_log = open(work / "server.log", "w+")
        server = start([sys.executable, str(SOURCE / "tools/demo-audio-server"), "--port", "81", "--data-dir",
                        str(work / "server"), "--stop-after", "600"], stderr=server_log)
        log = lambda: (server_log.flush(), server_log.seek(0), server_log.read())[2]
        wait_for(lambda: "listening on" in log(), 20, "the demo server")
        ca = str(work / "server/ca.crt")
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             check=True, capture_output=True, text=True).stdout.split()
        read_fd, write_fd = os.pipe()
        # -noreset: a reset as the killed player leaves can hang the next start (see tests/e2e/session.py).
        start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
              pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        display = ":" + os.fdopen(read_fd).readline().strip()
        env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus[0], XDG_CONFIG_HOME=str(work / "cfg"),
                   XDG_RUNTIME_DIR=str(work), LANG="en_US.UTF-8", SONAVEL_AUDIO_SINK="fakesink sync=true",
                   QT_QPA_PLATFORM="xcb")
        playerctl = lambda *a: subprocess.run(["playerctl", "-p", "sonavel", *a], env=env, capture_output=True,
                                              text=True).stdout.strip()
        chapter = "/Harkwell/englishkj/matthew/001.mp3"
        # Warm the server's cache so that no run pays for making the MP3s.
        for number in range(1, 6):
            subprocess.run(["curl", "-s", "-o", "/dev/null", "--cacert", ca,
                            f"https://localhost:81/Harkwell/englishkj/matthew/{number:03}.mp3"], check=True)

        # Start-up, three runs, the best counts (the machine's noise only ever adds).
        startups = []
        for _ in range(3):
            began = time.monotonic()
            player = start([str(PLAYER), "--audio-host", "localhost", "--audio-ca-file", ca], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(lambda: playerctl("metadata", "xesam:title"), 30, "the first chapter")
            startups.append(time.monotonic() - began - 1.0)
            player.kill()
            player.wait()

        # Play: press, then the request of the chapter at the server.
        player = start([str(PLAYER), "--audio-host", "localhost", "--audio-ca-file", ca], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: playerctl("metadata", "xesam:title"), 30, "the first chapter")
        time.sleep(1.5)
        plays = []
        requests = lambda: log().count(" GET /Harkwell/")
        for _ in range(3):
            before = requests()
            began = time.monotonic()
            subprocess.run(["playerctl", "-p", "sonavel", "next"], env=env)
            wait_for(lambda: requests() > before, 30, "the chapter request")
            plays.append(time.monotonic() - began - 1.0)
            time.sleep(1.5)
        references = []
        for _ in range(3):
            began = time.monotonic()
            # The reference tool has no way to name a CA file, so it skips the check: it only sets the pace.
            subprocess.run(["gst-launch-1.0", "-q", "souphttpsrc", f"location=https://localhost:81{chapter}",
                            "ssl-strict=false", "!", "decodebin", "!", "fakesink", "num-buffers=1"],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            references.append(time.monotonic() - began)

        # A minute of playing with the slideshow, from a server whose chapters are longer than the
        # minute, as real ones are: the minute measured is one chapter playing.
        player.kill()
        player.wait()
        server.terminate()
        server.wait()
        start([sys.executable, str(SOURCE / "tools/demo-audio-server"), "--port", "81", "--data-dir",
               str(work / "server"), "--stop-after", "600", "--chapter-seconds", str(int(MINUTE) + 30)],
              stderr=server_log)
        wait_for(lambda: log().count("listening on") >= 2, 20, "the second demo server")
        subprocess.run(["curl", "-s", "-o", "/dev/null", "--cacert", ca, f"https://localhost:81{chapter}"], check=True)
        database = sqlite3.connect(work / "cfg/sonavel/settings.sqlite3")
        database.execute("UPDATE settings SET kind = 'text', value = 'Yes' WHERE key = 'loadNextChapter'")
        database.commit()
        database.close()
        player = start([str(PLAYER), "--audio-host", "localhost", "--audio-ca-file", ca], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: playerctl("metadata", "xesam:title"), 30, "the first chapter")
        playerctl("play")
        wait_for(lambda: playerctl("status") == "Playing", 30, "playback")
        cpu_before = cpu_seconds(player.pid)
        time.sleep(MINUTE)
        player_cpu = cpu_seconds(player.pid) - cpu_before
        player_rss = peak_rss_mb(player.pid)
        # The reference plays the same chapter over and over for the same time, one process per play.
        reference_cpu, reference_rss, ended = 0.0, 0.0, time.monotonic() + MINUTE
        while time.monotonic() < ended:
            play = start(["gst-launch-1.0", "-q", "souphttpsrc", f"location=https://localhost:81{chapter}",
                          "ssl-strict=false", "!", "decodebin", "!", "audioconvert", "!", "fakesink", "sync=true"],
                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            while play.poll() is None and time.monotonic() < ended:
                reference_rss = max(reference_rss, peak_rss_mb(play.pid))
                last_cpu = cpu_seconds(play.pid)
                time.sleep(0.2)
            if play.poll() is None:
                play.kill()
            reference_cpu += last_cpu
            play.wait()

        print(f"start-up (exec to the first chapter, less 1,000 ms): best {min(startups) * 1000:.0f} ms "
              f"of {', '.join(f'{s * 1000:.0f}' for s in startups)} (goal: under 150 ms)")
        print(f"play (press to the chapter's request, less 1,000 ms): best {min(plays) * 1000:.0f} ms; "
              f"gst-launch-1.0 fetching and decoding the same chapter: best {min(references) * 1000:.0f} ms; "
              f"ratio {min(plays) / min(references):.2f} (goal: at most 1.5)")
        print(f"a minute of playing with the slideshow: {player_cpu:.2f} CPU s ({player_cpu / MINUTE * 100:.1f} % "
              f"of one core, goal under 3 %), peak RSS {player_rss:.0f} MB (goal under 120 MB); "
              f"gst-launch-1.0 playing the same chapter for as long: {reference_cpu:.2f} CPU s, "
              f"peak RSS {reference_rss:.0f} MB")
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.kill()
        try:
            os.kill(int(bus[1]), signal.SIGTERM)
        except Exception:
            pass


if __name__ == "__main__":
    main()
