"""What every end-to-end test of the whole program needs around it: a private session bus, a display
of its own, the player's environment and a way to read a log being written."""
import os
import subprocess
from pathlib import Path


def start_bus():
    """A private session bus: its address and the daemon's process id (the caller stops it)."""
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"], check=True,
                         capture_output=True, text=True, timeout=30).stdout.split()
    return bus[0], int(bus[1])


def start_display(start, wrapper=()):
    """Xvfb on a free display, started through the caller's `start` (so that the caller stops it);
    `wrapper` goes before the command, e.g. ("timeout", "290").

    With -noreset: by default Xvfb resets itself whenever its last client goes, as each killed player
    here is, and a reset re-creates its socket in /tmp/.X11-unix when that file was replaced (by an X
    server of another network namespace on the same display number); the next client accepted then
    lands on a descriptor Xvfb no longer polls, and hangs in its connection for good."""
    read_fd, write_fd = os.pipe()
    start([*wrapper, "Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           "-noreset"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as display:
        return ":" + display.readline().strip()


def player_environment(work: Path, display, bus_address):
    """The player's environment: its display, bus and settings folder under `work`, the German locale
    that the first start guesses from, and a sink that plays in real time without a sound card."""
    return dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus_address,
                XDG_CONFIG_HOME=str(work / "config"), XDG_RUNTIME_DIR=str(work),
                LANG="de_DE.UTF-8", LANGUAGE="", LC_ALL="", LC_MESSAGES="",
                SONAVEL_AUDIO_SINK="fakesink sync=true", QT_QPA_PLATFORM="xcb")


def read(log):
    """All that a log file opened for reading and writing holds so far."""
    log.flush()
    log.seek(0)
    return log.read()
