"""The desktop entry passes desktop-file-validate, and `cmake --install` into a temporary prefix puts the
program, the entry and every icon size where the XDG menu and icon theme specifications look for them:
bin/, share/applications/ and share/icons/hicolor/<size>x<size>/apps/."""
import configparser
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
ENTRY = SOURCE / "data" / "sonavel.desktop"
ICONS = SOURCE / "data" / "icons" / "hicolor"
BUILD = Path(os.environ.get("SONAVEL_BUILD_DIR", SOURCE / "build"))
CMAKE = os.environ.get("SONAVEL_CMAKE", "cmake")


def validate(path):
    """desktop-file-validate's verdict: its exit status and everything it printed (errors, warnings, hints)."""
    run = subprocess.run(["desktop-file-validate", str(path)], capture_output=True, text=True, check=False)
    return run.returncode, (run.stdout + run.stderr).strip()


def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


class DesktopEntry(unittest.TestCase):
    def test_passes_desktop_file_validate_without_a_remark(self):
        self.assertEqual(validate(ENTRY), (0, ""))

    def test_names_a_media_player_application(self):
        entry = read_entry(ENTRY)
        self.assertEqual(entry.get("Type"), "Application")
        self.assertTrue(entry.get("Name"))
        self.assertTrue(entry.get("Comment"))
        categories = entry.get("Categories", "").split(";")
        for category in ("AudioVideo", "Audio", "Player"):
            self.assertIn(category, categories)
        self.assertEqual(entry.get("Icon"), "sonavel")


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = Path(tempfile.mkdtemp(prefix="sonavel-install-"))
        cls.run_ = subprocess.run([CMAKE, "--install", str(BUILD), "--prefix", str(cls.prefix)],
                                  capture_output=True, text=True, check=False)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def setUp(self):
        self.assertEqual(self.run_.returncode, 0, self.run_.stdout + self.run_.stderr)

    def test_the_entry_starts_the_installed_program(self):
        installed = self.prefix / "share" / "applications" / "sonavel.desktop"
        self.assertTrue(installed.is_file())
        self.assertEqual(installed.read_bytes(), ENTRY.read_bytes())
        self.assertEqual(validate(installed), (0, ""))
        program = read_entry(installed)["Exec"].split()[0]
        self.assertEqual(Path(program).name, program, "Exec names the program as found on PATH")
        self.assertTrue(os.access(self.prefix / "bin" / program, os.X_OK))

    def test_every_icon_size_is_in_the_hicolor_theme(self):
        icon = read_entry(ENTRY)["Icon"]
        hicolor = self.prefix / "share" / "icons" / "hicolor"
        self.assertIn(b"<svg", (hicolor / "scalable" / "apps" / f"{icon}.svg").read_bytes())
        shipped = sorted(path.relative_to(ICONS) for path in ICONS.glob(f"*/apps/{icon}.png"))
        installed = sorted(path.relative_to(hicolor) for path in hicolor.glob(f"*/apps/{icon}.png"))
        self.assertEqual(installed, shipped)
        sizes = set()
        for relative in installed:
            with self.subTest(icon=str(relative)):
                width, height = png_size(hicolor / relative)
                self.assertEqual(relative.parts[0], f"{width}x{height}", "the folder names the image's size")
                sizes.add(width)
        # From a menu's 16 px to a launcher's 256 px.
        self.assertTrue({16, 22, 24, 32, 48, 64, 128, 256} <= sizes, sorted(sizes))


if __name__ == "__main__":
    unittest.main()
