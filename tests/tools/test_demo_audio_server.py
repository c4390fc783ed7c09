"""Tests of tools/demo-audio-server: each starts the real server on a free port with a temporary data folder
and talks HTTPS to it, verified against the server's own CA."""
import http.client
import importlib.machinery
import importlib.util
import os
import pwd
import re
import shutil
import signal
import socket
import ssl
import stat
import subprocess
import sys
import tempfile
import threading
import time
import types
import unittest
import urllib.parse
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "demo-audio-server"
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
LISTENING = re.compile(r"listening on https?://127\.0\.0\.1:(\d+)/")
# Long beside the time a busy machine may keep this process from running, so that a stall's
# silence is told apart from a late read of the bytes before it.
FAULT_SECONDS = 3.0


def load_script():
    loader = importlib.machinery.SourceFileLoader("demo_audio_server", str(SCRIPT))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    writes_bytecode, sys.dont_write_bytecode = sys.dont_write_bytecode, True  # keep tools/ clean
    try:
        loader.exec_module(module)
    finally:
        sys.dont_write_bytecode = writes_bytecode
    return module


class Server:
    """The server as a child process, bounded by --stop-after in case a test never stops it."""

    def __init__(self, data_dir, *arguments, env=None):
        self.data_dir = Path(data_dir)
        self.log_path = self.data_dir.parent / f"{self.data_dir.name}-{time.monotonic_ns()}.log"
        self._log = open(self.log_path, "w")
        self.process = subprocess.Popen(
            [PYTHON, str(SCRIPT), "--port", "0", "--data-dir", str(data_dir), "--stop-after", "120", *arguments],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self._log, env=env)
        deadline = time.monotonic() + 20
        while True:
            found = LISTENING.search(self.log())
            if found:
                self.port = int(found[1])
                break
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise AssertionError(f"server did not start:\n{self.log()}")
            time.sleep(0.05)

    def log(self):
        return self.log_path.read_text()

    def wait_for_log(self, pattern, seconds=5):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = re.search(pattern, self.log(), re.MULTILINE)
            if found:
                return found
            time.sleep(0.05)
        raise AssertionError(f"no log line matching {pattern!r} in:\n{self.log()}")

    @property
    def ca_file(self):
        return str(self.data_dir / "ca.crt")

    def context(self):
        return ssl.create_default_context(cafile=self.ca_file)

    def connection(self, timeout=10):
        return http.client.HTTPSConnection("127.0.0.1", self.port, context=self.context(), timeout=timeout)

    def request(self, method, path, headers=None, connection=None):
        """(status, headers, body) of one request."""
        own = connection is None
        connection = connection or self.connection()
        try:
            connection.request(method, path, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.headers, response.read()
        finally:
            if own:
                connection.close()

    def raw_status_line(self, request):
        """The status line answering `request`, bytes sent as they are."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=10) as raw:
            with self.context().wrap_socket(raw, server_hostname="127.0.0.1") as tls:
                tls.sendall(request)
                return tls.makefile("rb").readline()

    def peer_certificate(self, server_hostname):
        with socket.create_connection(("127.0.0.1", self.port), timeout=10) as raw:
            with self.context().wrap_socket(raw, server_hostname=server_hostname) as tls:
                return tls.getpeercert(binary_form=True)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._log.close()
        return self.process.returncode


def read_until_closed(response):
    """The body bytes that arrived before the connection ended, cleanly or not."""
    received = b""
    try:
        while True:
            chunk = response.read1(4096) if hasattr(response, "read1") else response.read(4096)
            if not chunk:
                break
            received += chunk
    except (http.client.IncompleteRead, ssl.SSLError, ConnectionError) as error:
        received += getattr(error, "partial", b"")
    return received


# MPEG audio Layer III frame header tables: kbit/s by index for MPEG-1 and MPEG-2/2.5, Hz by version.
BITRATES = {3: (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320),
            2: (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160)}
BITRATES[0] = BITRATES[2]
SAMPLE_RATES = {3: (44100, 48000, 32000), 2: (22050, 24000, 16000), 0: (11025, 12000, 8000)}


def mp3_seconds(data):
    """Plays the frames through by their headers: the duration, failing on anything that is not MP3."""
    position = 0
    if data[:3] == b"ID3":
        size = 0
        for byte in data[6:10]:
            size = size << 7 | byte & 0x7F
        position = 10 + size + (10 if data[5] & 0x10 else 0)
    seconds, frames = 0.0, 0
    while position + 4 <= len(data):
        if data[position:position + 3] == b"TAG" and len(data) - position == 128:
            break  # a trailing ID3v1 tag
        header = int.from_bytes(data[position:position + 4], "big")
        if header >> 21 != 0x7FF:
            raise AssertionError(f"no MP3 frame at byte {position} of {len(data)}")
        version, layer = header >> 19 & 3, header >> 17 & 3
        bitrate_index, rate_index, padding = header >> 12 & 15, header >> 10 & 3, header >> 9 & 1
        if version == 1 or layer != 1 or bitrate_index in (0, 15) or rate_index == 3:
            raise AssertionError(f"not a Layer III frame header at byte {position}: {header:08x}")
        rate = SAMPLE_RATES[version][rate_index]
        samples = 1152 if version == 3 else 576
        position += samples // 8 * BITRATES[version][bitrate_index] * 1000 // rate + padding
        seconds += samples / rate
        frames += 1
    if frames == 0 or position != len(data) and data[position:position + 3] != b"TAG":
        raise AssertionError(f"MP3 frames end at byte {position} of {len(data)}")
    return seconds


def looks_like_mp3(data):
    return data[:3] == b"ID3" or (len(data) > 1 and data[0] == 0xFF and data[1] & 0xE0 == 0xE0)


FAULTS = {
    "/Harkwell/greek/": "500",
    "/Harkwell/hebrew/genesis/001.mp3": "truncate",
    "/Harkwell/hebrew/genesis/002.mp3": "stall",
    "/Harkwell/hebrew/genesis/003.mp3": "garbage",
    "/Harkwell/hebrew/genesis/004.mp3": "hang",
    "/Harkwell/hebrew/genesis/005.mp3": "html",
}

REDIRECTS = {
    "/Harkwell/hebrew/exodus/": "/Harkwell/german/genesis/",
    "/Harkwell/hebrew/leviticus/": "http://127.0.0.1:9/Harkwell/hebrew/leviticus/",
}

shared = None  # the server most tests talk to, with the fault and redirect hooks above


def setUpModule():
    global shared, shared_folder
    shared_folder = tempfile.TemporaryDirectory(prefix="demo-audio-server-")
    fault_arguments = [argument for prefix, kind in FAULTS.items() for argument in ("--fault", f"{prefix}={kind}")]
    redirect_arguments = [argument for prefix, target in REDIRECTS.items()
                          for argument in ("--redirect", f"{prefix}={target}")]
    shared = Server(Path(shared_folder.name) / "data", "--fault-seconds", str(FAULT_SECONDS), *fault_arguments,
                    *redirect_arguments)


def tearDownModule():
    shared.stop()
    shared_folder.cleanup()


class ChapterTest(unittest.TestCase):
    def test_offered_chapters_are_mp3_of_a_few_seconds(self):
        for path in ("/Harkwell/englishkj/genesis/001.mp3",
                     "/Harkwell/russiansynodal/1samuel/017.mp3",
                     "/Harkwell/papuanewguinea/songofsolomon/008.mp3",
                     "/Harkwell/latin/psalms/150.mp3",
                     "/Harkwell/chinesetraditional/obadiah/001.mp3",
                     "/Harkwell/englishasv/revelation/022.mp3"):
            with self.subTest(path=path):
                status, headers, body = shared.request("GET", path)
                self.assertEqual(status, 200)
                self.assertEqual(headers["Content-Type"], "audio/mpeg")
                self.assertEqual(headers["Accept-Ranges"], "bytes")
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertTrue(looks_like_mp3(body), body[:4])
                self.assertTrue(6 <= mp3_seconds(body) <= 10, mp3_seconds(body))

    def test_concurrent_first_requests_all_get_the_complete_file(self):
        path, results, start = "/Harkwell/latin/lamentations/005.mp3", [], threading.Barrier(8)

        def fetch(delay):
            start.wait(5)
            time.sleep(delay)  # spread over the time the file takes to make
            results.append(shared.request("GET", path))

        threads = [threading.Thread(target=fetch, args=(0.04 * i,)) for i in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(30)
        self.assertEqual([status for status, _, _ in results], [200] * 8)
        bodies = {body for _, _, body in results}
        self.assertEqual(len(bodies), 1, "requests racing the first making saw different files")
        body = bodies.pop()
        mp3_seconds(body)
        self.assertEqual(shared.request("GET", path)[2], body)

    def test_stalled_clients_do_not_block_others(self):
        # One client never starts its TLS handshake, another never finishes its request line.
        silent = socket.create_connection(("127.0.0.1", shared.port), timeout=10)
        half = shared.context().wrap_socket(socket.create_connection(("127.0.0.1", shared.port), timeout=10),
                                            server_hostname="127.0.0.1")
        try:
            half.sendall(b"GET /Harkwell/englishkj/genesis/001.mp3 HT")
            status, _, body = shared.request("GET", "/Harkwell/englishkj/genesis/002.mp3")
            self.assertEqual(status, 200)
            self.assertTrue(looks_like_mp3(body))
        finally:
            silent.close()
            half.close()

    def test_each_request_is_logged_with_status_and_bytes(self):
        for path in ("/Harkwell/englishkj/john/003.mp3", "/Harkwell/englishkj/john/099.mp3"):
            with self.subTest(path=path):
                status, _, body = shared.request("GET", path)
                line = shared.wait_for_log(
                    rf"^\d{{4}}-\d\d-\d\dT\d\d:\d\d:\d\d\S* 127\.0\.0\.1:\d+ GET {re.escape(path)} {status} (\d+)$")
                self.assertEqual(int(line[1]), len(body))


class ProgramTablesTest(unittest.TestCase):
    """The server keeps its own copies of the player's edition keys, books and address layout; they are
    compared here with what the player's code prints (tests/tools/audio_server_tables.cpp)."""

    def test_the_server_offers_every_chapter_the_player_asks_for(self):
        program = os.environ.get("SONAVEL_AUDIO_SERVER_TABLES")
        if not program:
            self.skipTest("SONAVEL_AUDIO_SERVER_TABLES names the program that prints the player's tables "
                          "(ctest sets it)")
        printed = subprocess.run([program], check=True, capture_output=True, text=True, timeout=60).stdout
        editions, books, addresses = [], [], []
        for line in printed.splitlines():
            kind, rest = line.split(" ", 1)
            if kind == "edition":
                editions.append(rest)
            elif kind == "book":
                count, name = rest.split(" ", 1)
                books.append((name, int(count)))
            else:
                book, chapter, address = rest.split(" ")
                addresses.append((int(book), int(chapter), address))
        server = load_script()
        self.assertEqual(list(server.EDITION_KEYS), editions)
        self.assertEqual(list(server.BOOKS), books)
        self.assertEqual(len(addresses), len(editions) * len(books) * 2)
        port = server.parse_arguments([]).port
        for book, chapter, address in addresses:
            with self.subTest(address=address):
                parts = urllib.parse.urlsplit(address)
                self.assertEqual((parts.scheme, parts.port), ("https", port))
                self.assertEqual(server.find_chapter(parts.path), (books[book - 1][0], chapter))


class RangeTest(unittest.TestCase):
    PATH = "/Harkwell/englishkj/exodus/020.mp3"

    def test_byte_ranges_and_head(self):
        _, headers, full = shared.request("GET", self.PATH)
        size, etag = len(full), headers["ETag"]
        cases = [
            # method, request headers, status, expected body slice (None: empty), Content-Range
            ("GET", {"Range": "bytes=0-99"}, 206, full[:100], f"bytes 0-99/{size}"),
            ("GET", {"Range": "bytes=100-"}, 206, full[100:], f"bytes 100-{size - 1}/{size}"),
            ("GET", {"Range": "bytes=-50"}, 206, full[-50:], f"bytes {size - 50}-{size - 1}/{size}"),
            ("GET", {"Range": f"bytes={size - 5}-{size + 100}"}, 206, full[-5:], f"bytes {size - 5}-{size - 1}/{size}"),
            ("GET", {"Range": f"bytes=-{size + 10}"}, 206, full, f"bytes 0-{size - 1}/{size}"),
            ("GET", {"Range": f"bytes={size - 1}-{size - 1}"}, 206, full[-1:], f"bytes {size - 1}-{size - 1}/{size}"),
            ("GET", {"Range": f"bytes={size}-"}, 416, None, f"bytes */{size}"),
            ("GET", {"Range": f"bytes={size + 7}-{size + 9}"}, 416, None, f"bytes */{size}"),
            ("GET", {"Range": "bytes=-0"}, 416, None, f"bytes */{size}"),
            # Ranges this server does not understand are ignored: the whole file.
            ("GET", {"Range": "bytes=9-3"}, 200, full, None),
            ("GET", {"Range": "bytes=0-1,5-6"}, 200, full, None),
            ("GET", {"Range": "items=0-5"}, 200, full, None),
            # A range is only for the copy the client already has.
            ("GET", {"Range": "bytes=10-19", "If-Range": etag}, 206, full[10:20], f"bytes 10-19/{size}"),
            ("GET", {"Range": "bytes=10-19", "If-Range": '"stale"'}, 200, full, None),
            ("HEAD", {}, 200, None, None),
            ("HEAD", {"Range": "bytes=0-99"}, 206, None, f"bytes 0-99/{size}"),
            # After HEAD the same connection must still be in step.
            ("GET", {"Range": "bytes=0-9"}, 206, full[:10], f"bytes 0-9/{size}"),
            # Positions longer than any file size are unsatisfiable, however many digits they have;
            # leading zeros do not count.
            ("GET", {"Range": f"bytes={'9' * 5000}-"}, 416, None, f"bytes */{size}"),
            ("GET", {"Range": f"bytes=0-{'9' * 5000}"}, 416, None, f"bytes */{size}"),
            ("GET", {"Range": f"bytes=-{'9' * 19}"}, 416, None, f"bytes */{size}"),
            ("GET", {"Range": f"bytes={'0' * 5000}10-19"}, 206, full[10:20], f"bytes 10-19/{size}"),
        ]
        connection = shared.connection()  # one keep-alive connection: a wrong length breaks later cases
        try:
            for method, request_headers, status, body, content_range in cases:
                with self.subTest(method=method, headers=request_headers):
                    got_status, got_headers, got_body = shared.request(method, self.PATH, request_headers,
                                                                       connection)
                    self.assertEqual(got_status, status)
                    self.assertEqual(got_headers.get("Content-Range"), content_range)
                    self.assertEqual(got_headers["Accept-Ranges"], "bytes")
                    if status != 416:
                        self.assertEqual(got_headers["Content-Type"], "audio/mpeg")
                    if method == "HEAD":
                        self.assertEqual(got_body, b"")
                        self.assertEqual(int(got_headers["Content-Length"]), size if status == 200 else 100)
                    elif body is not None:
                        self.assertEqual(got_body, body)
                        self.assertEqual(int(got_headers["Content-Length"]), len(body))
        finally:
            connection.close()


class RejectionTest(unittest.TestCase):
    def test_anything_but_an_offered_chapter_is_not_found(self):
        for path in ("/", "/Harkwell/", "/Harkwell/englishkj/genesis/",
                     "/Harkwell/klingon/genesis/001.mp3",          # no such edition
                     "/Harkwell/EnglishKJ/genesis/001.mp3",        # edition keys are lower-cased
                     "/Harkwell/englishkj/genesys/001.mp3",        # no such book
                     "/Harkwell/englishkj/song%20of%20solomon/001.mp3",
                     "/Harkwell/englishkj/Genesis/001.mp3",
                     "/Harkwell/englishkj/genesis/000.mp3",        # chapter 0
                     "/Harkwell/englishkj/genesis/051.mp3",        # one past the book's count
                     "/Harkwell/englishkj/obadiah/002.mp3",
                     "/Harkwell/englishkj/psalms/151.mp3",
                     "/Harkwell/englishkj/genesis/1.mp3",          # not padded to three digits
                     "/Harkwell/englishkj/genesis/0001.mp3",
                     "/Harkwell/englishkj/genesis/001.wav",
                     "/Harkwell/englishkj/genesis/001.mp3/",
                     "/harkwell/englishkj/genesis/001.mp3",
                     "/Harkwell/../etc/passwd",
                     "/Harkwell/%2e%2e/%2e%2e/etc/passwd",
                     "/Harkwell/englishkj/%2e%2e/genesis/001.mp3",
                     "/Harkwell/englishkj/genesis/../genesis/001.mp3",
                     "/Harkwell/englishkj/genesis/%30%30%31.mp3"):
            with self.subTest(path=path):
                status, headers, body = shared.request("GET", path)
                self.assertEqual(status, 404)
                self.assertNotEqual(headers["Content-Type"], "audio/mpeg")
                self.assertFalse(looks_like_mp3(body))

    def test_targets_that_cannot_be_read_are_bad_requests(self):
        for path in ("/Harkwell/englishkj/genesis/" + "1" * 5000 + ".mp3",
                     "/Harkwell/englishkj/genesis/" + "0" * 5000 + "1.mp3"):
            with self.subTest(path=path[:40]):
                status, headers, body = shared.request("GET", path)
                self.assertEqual(status, 400)
                self.assertEqual(headers["Connection"], "close")
                self.assertFalse(looks_like_mp3(body))
        # An absolute target with a broken IPv6 host; http.client refuses to send it.
        status_line = shared.raw_status_line(b"GET http://[::1/Harkwell/englishkj/genesis/001.mp3 HTTP/1.1\r\n"
                                             b"Host: 127.0.0.1\r\n\r\n")
        self.assertTrue(status_line.startswith(b"HTTP/1.1 400 "), status_line)
        line = shared.wait_for_log(r" GET /Harkwell/englishkj/genesis/1+\.\.\. 400 \d+$")
        self.assertLess(len(line[0]), 300, "a long target is cut short in the log")
        self.assertNotIn("Traceback", shared.log())

    def test_methods_other_than_get_and_head_are_not_allowed(self):
        for method in ("POST", "PUT", "DELETE", "PATCH", "OPTIONS", "BREW"):
            with self.subTest(method=method):
                connection = shared.connection()
                try:
                    connection.request(method, "/Harkwell/englishkj/genesis/001.mp3", body=b"x" * 10)
                    response = connection.getresponse()
                    response.read()
                    self.assertEqual(response.status, 405)
                    self.assertEqual(response.headers["Allow"], "GET, HEAD")
                finally:
                    connection.close()


class FaultHookTest(unittest.TestCase):
    def test_500_applies_to_everything_under_its_prefix(self):
        for path, status in (("/Harkwell/greek/genesis/001.mp3", 500), ("/Harkwell/greek/nothing", 500),
                             ("/Harkwell/german/genesis/001.mp3", 200)):
            with self.subTest(path=path):
                self.assertEqual(shared.request("GET", path)[0], status)

    def test_truncate_announces_the_full_length_and_sends_half(self):
        connection = shared.connection()
        try:
            connection.request("GET", "/Harkwell/hebrew/genesis/001.mp3")
            response = connection.getresponse()
            self.assertEqual(response.status, 200)
            length = int(response.headers["Content-Length"])
            received = read_until_closed(response)
        finally:
            connection.close()
        self.assertGreater(length, 10000)
        self.assertEqual(len(received), length // 2)
        self.assertTrue(looks_like_mp3(received))

    def test_stall_sends_a_few_bytes_then_nothing_until_it_closes(self):
        connection = shared.connection()
        try:
            began = time.monotonic()
            connection.request("GET", "/Harkwell/hebrew/genesis/002.mp3")
            response = connection.getresponse()
            self.assertEqual(response.status, 200)
            length = int(response.headers["Content-Length"])
            first = response.read(16)
            arrived = time.monotonic()
            received = first + read_until_closed(response)
            closed = time.monotonic()
        finally:
            connection.close()
        self.assertTrue(looks_like_mp3(received))
        self.assertLess(len(received), min(4096, length))
        # The silence comes after the first bytes, however long the chapter took to make before them:
        # the connection closes most of the stall after they arrived.
        print(f"stall: first bytes after {arrived - began:.2f} s, closed {closed - arrived:.2f} s later",
              file=sys.stderr)
        self.assertGreaterEqual(closed - began, FAULT_SECONDS * 0.9)
        self.assertGreaterEqual(closed - arrived, FAULT_SECONDS / 2, "the first bytes must come before the stall")

    def test_garbage_is_claimed_as_audio_but_holds_no_frame(self):
        status, headers, body = shared.request("GET", "/Harkwell/hebrew/genesis/003.mp3")
        self.assertEqual(status, 200)
        self.assertEqual(headers["Content-Type"], "audio/mpeg")
        self.assertEqual(int(headers["Content-Length"]), len(body))
        self.assertGreater(len(body), 1000)
        self.assertNotIn(b"\xff", body)
        self.assertNotEqual(body[:3], b"ID3")

    def test_html_answers_a_web_page(self):
        status, headers, body = shared.request("GET", "/Harkwell/hebrew/genesis/005.mp3")
        self.assertEqual(status, 200)
        self.assertEqual(headers["Content-Type"], "text/html")
        self.assertEqual(int(headers["Content-Length"]), len(body))
        self.assertTrue(body.startswith(b"<!DOCTYPE html>"))

    def test_hang_never_answers_and_closes_later(self):
        connection = shared.connection(timeout=30)
        try:
            began = time.monotonic()
            connection.request("GET", "/Harkwell/hebrew/genesis/004.mp3")
            with self.assertRaises((http.client.RemoteDisconnected, ssl.SSLError, ConnectionError)):
                connection.getresponse()
            elapsed = time.monotonic() - began
        finally:
            connection.close()
        # The hang ends with the fault's length (a little more on a busy machine), not with the client's
        # 30 s timeout.
        print(f"hang: closed after {elapsed:.2f} s", file=sys.stderr)
        self.assertGreaterEqual(elapsed, FAULT_SECONDS * 0.9)
        self.assertLess(elapsed, FAULT_SECONDS + 10)

    def test_redirect_sends_the_rest_of_the_path_to_its_target(self):
        for path, location in (("/Harkwell/hebrew/exodus/002.mp3", "/Harkwell/german/genesis/002.mp3"),
                               ("/Harkwell/hebrew/leviticus/003.mp3", "http://127.0.0.1:9/Harkwell/hebrew/leviticus/003.mp3")):
            with self.subTest(path=path):
                for method in ("GET", "HEAD"):
                    status, headers, _ = shared.request(method, path)
                    self.assertEqual((status, headers["Location"]), (302, location))
        # The target on the same server is an ordinary chapter.
        self.assertEqual(shared.request("GET", "/Harkwell/german/genesis/002.mp3")[0], 200)

    def test_malformed_fault_and_redirect_rules_are_refused(self):
        rules = [("--fault", rule) for rule in ("/x=explode", "/x", "x=500", "/x=", "=stall")]
        rules += [("--redirect", rule) for rule in ("/x", "x=/y", "/x=", "/x=y", "/x=ftp://host/", "=/y")]
        for option, rule in rules:
            with self.subTest(option=option, rule=rule):
                result = subprocess.run([PYTHON, str(SCRIPT), "--port", "0", option, rule, "--stop-after", "5"],
                                        capture_output=True, text=True, timeout=20)
                self.assertEqual(result.returncode, 2)
                self.assertIn(option, result.stderr)


def thread_count(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return int(re.search(r"^Threads:\s+(\d+)$", status, re.MULTILINE)[1])


class LoadTest(unittest.TestCase):
    """Idle and abandoned connections cost the server no thread: it keeps answering others."""

    CHAPTER = "/Harkwell/englishkj/mark/016.mp3"

    def test_a_burst_of_idle_connections_leaves_the_server_serving(self):
        script = load_script()
        idle = []
        try:
            # More than the server keeps open: plain TCP that never starts TLS, and TLS that never asks.
            for _ in range(script.MAX_CONNECTIONS + 100):
                idle.append(socket.create_connection(("127.0.0.1", shared.port), timeout=10))
            for _ in range(20):
                idle.append(shared.context().wrap_socket(
                    socket.create_connection(("127.0.0.1", shared.port), timeout=10), server_hostname="127.0.0.1"))
            status, _, body = shared.request("GET", self.CHAPTER)
            self.assertEqual(status, 200)
            self.assertTrue(looks_like_mp3(body))
            self.assertLessEqual(thread_count(shared.process.pid), script.WORKERS + 4)
        finally:
            for connection in idle:
                connection.close()
        shared.wait_for_log(r" closed, idle, to make room for a new connection$")

    def test_clients_that_leave_a_hang_free_the_server_at_once(self):
        folder = tempfile.TemporaryDirectory(prefix="demo-audio-server-load-")
        self.addCleanup(folder.cleanup)
        # Hangs of a minute, more of them than the server has workers.
        server = Server(Path(folder.name) / "data", "--fault-seconds", "60", "--fault", "/Harkwell/hebrew/=hang")
        self.addCleanup(server.stop)
        count = load_script().WORKERS + 8
        for _ in range(count):
            connection = server.connection()
            connection.request("GET", "/Harkwell/hebrew/genesis/001.mp3")
            connection.close()
        deadline = time.monotonic() + 20  # each hang is logged when it ends
        while server.log().count(" GET /Harkwell/hebrew/genesis/001.mp3 - ") < count:
            self.assertLess(time.monotonic(), deadline, "the hangs did not end with their clients")
            time.sleep(0.05)
        status, _, _ = server.request("GET", self.CHAPTER)
        self.assertEqual(status, 200)


class CertificateTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="demo-audio-server-ca-")
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def print_ca(self, data_dir=None, env=None):
        folder = ["--data-dir", str(data_dir)] if data_dir else []
        result = subprocess.run([PYTHON, str(SCRIPT), *folder, "--print-ca"], capture_output=True, text=True,
                                timeout=30, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def start(self, data_dir):
        server = Server(data_dir)
        self.addCleanup(server.stop)
        return server

    def test_ca_is_made_once_and_reused(self):
        data = self.folder / "data"
        self.assertEqual(self.print_ca(data), str(data / "ca.crt"))
        files = {name: (data / name).read_bytes() for name in ("ca.crt", "ca.key", "server.crt", "server.key")}
        for key in ("ca.key", "server.key"):
            self.assertEqual(stat.S_IMODE((data / key).stat().st_mode), 0o600, key)

        first = self.start(data)
        presented = first.peer_certificate("localhost")
        self.assertEqual(first.stop(), 0)
        second = self.start(data)
        self.assertEqual(second.peer_certificate("localhost"), presented)
        self.assertEqual({name: (data / name).read_bytes() for name in files}, files)

    def test_certificate_names_localhost_and_loopback_only(self):
        server = self.start(self.folder / "data")
        for name in ("localhost", "127.0.0.1"):
            with self.subTest(name=name):
                self.assertTrue(server.peer_certificate(name))
        with self.assertRaises(ssl.SSLCertVerificationError):
            server.peer_certificate("audio.example")

    def test_a_missing_or_foreign_server_certificate_is_issued_again_by_the_same_ca(self):
        other = self.folder / "other"
        self.print_ca(other)
        for case in ("missing", "foreign"):
            with self.subTest(case=case):
                data = self.folder / case
                self.print_ca(data)
                ca = (data / "ca.crt").read_bytes()
                for name in ("server.crt", "server.key"):
                    if case == "missing":
                        (data / name).unlink()
                    else:
                        shutil.copyfile(other / name, data / name)
                server = self.start(data)
                server.peer_certificate("localhost")  # verified against this folder's CA
                self.assertEqual((data / "ca.crt").read_bytes(), ca)

    def test_a_faulty_certificate_is_of_the_same_ca_and_wrong_in_each_way_asked(self):
        data = self.folder / "data"
        usual = self.start(data).peer_certificate("localhost")
        cases = (("expired", ["certificate has expired"]),
                 ("not-yet-valid", ["certificate is not yet valid"]),
                 ("wrong-host", ["hostname mismatch"]),
                 ("expired,wrong-host", ["certificate has expired", "hostname mismatch"]))
        for faults, refusals in cases:
            with self.subTest(faults=faults):
                server = Server(data, "--certificate", faults)
                self.addCleanup(server.stop)
                unchecked = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
                unchecked.check_hostname, unchecked.verify_mode = False, ssl.CERT_NONE
                with socket.create_connection(("127.0.0.1", server.port), timeout=10) as raw:
                    with unchecked.wrap_socket(raw) as tls:
                        presented = tls.getpeercert(binary_form=True)
                self.assertNotEqual(presented, usual)
                pem = self.folder / "presented.pem"
                pem.write_text(ssl.DER_cert_to_PEM_cert(presented))

                def verify(*options):
                    """What `openssl verify` says, its status first."""
                    result = subprocess.run(["openssl", "verify", "-CAfile", str(data / "ca.crt"), *options, str(pem)],
                                            capture_output=True, text=True, timeout=30)
                    return f"{result.returncode} {result.stdout}{result.stderr}"
                # Signed by the CA: it passes once what is wrong with it is not looked at. Its time and its
                # name are looked at one by one: the check stops at the first fault.
                self.assertTrue(verify("-no_check_time").startswith("0 "))
                found = verify() + verify("-no_check_time", "-verify_hostname", "localhost")
                for refusal in ("certificate has expired", "certificate is not yet valid", "hostname mismatch"):
                    self.assertEqual(refusal in found, refusal in refusals, refusal)
        # The usual certificate is left as it was.
        self.assertEqual(self.start(data).peer_certificate("localhost"), usual)

    def test_contradicting_certificate_faults_are_refused(self):
        for value in ("expired,not-yet-valid", "stale", "", "expired,expired"):
            with self.subTest(value=value):
                result = subprocess.run([PYTHON, str(SCRIPT), "--port", "0", "--certificate", value, "--stop-after",
                                         "5"], capture_output=True, text=True, timeout=20)
                self.assertEqual(result.returncode, 2)
                self.assertIn("--certificate", result.stderr)

    def test_plain_http_serves_without_tls(self):
        server = Server(self.folder / "data", "--plain-http")
        self.addCleanup(server.stop)
        self.assertIn(f"listening on http://127.0.0.1:{server.port}/Harkwell/ (plain HTTP, no TLS)", server.log())
        connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=10)
        try:
            connection.request("GET", "/Harkwell/german/genesis/001.mp3")
            response = connection.getresponse()
            self.assertEqual((response.status, response.headers["Content-Type"]), (200, "audio/mpeg"))
            self.assertTrue(looks_like_mp3(response.read()))
        finally:
            connection.close()
        # A TLS client gets an HTTP answer where it waits for the server's hello.
        with self.assertRaises(ssl.SSLError):
            server.peer_certificate("localhost")

    def test_print_ca_uses_the_xdg_data_folder(self):
        env = dict(os.environ, XDG_DATA_HOME=str(self.folder / "xdg"))
        path = self.print_ca(env=env)
        self.assertEqual(path, str(self.folder / "xdg" / "sonavel-demo-server" / "ca.crt"))
        self.assertTrue(Path(path).is_file())


class DataFolderTest(unittest.TestCase):
    def test_default_folder_belongs_to_the_invoking_user(self):
        script = load_script()
        alice = types.SimpleNamespace(pw_name="alice", pw_uid=1000, pw_gid=1000, pw_dir="/home/alice")

        def getpwnam(name):
            if name == "alice":
                return alice
            raise KeyError(name)

        def stat_owned_by(uid):
            return lambda path: types.SimpleNamespace(st_uid=uid)

        cases = [
            # environment, effective uid, owner of XDG_DATA_HOME, expected folder
            ({"XDG_DATA_HOME": "/data/u", "HOME": "/home/u"}, 1000, 1000, "/data/u"),
            ({"HOME": "/home/u"}, 1000, 1000, "/home/u/.local/share"),
            ({"XDG_DATA_HOME": "relative/data", "HOME": "/home/u"}, 1000, 1000, "/home/u/.local/share"),
            # Under sudo: the invoking user's folder, not root's.
            ({"SUDO_USER": "alice", "HOME": "/root"}, 0, 0, "/home/alice/.local/share"),
            ({"SUDO_USER": "alice", "HOME": "/root", "XDG_DATA_HOME": "/root/.local/share"}, 0, 0,
             "/home/alice/.local/share"),
            ({"SUDO_USER": "alice", "HOME": "/root", "XDG_DATA_HOME": "/data/alice"}, 0, 1000, "/data/alice"),
            # Not root after all, or an unknown user: the environment as it stands.
            ({"SUDO_USER": "alice", "HOME": "/home/bob"}, 1001, 1001, "/home/bob/.local/share"),
            ({"SUDO_USER": "mallory", "HOME": "/root"}, 0, 0, "/root/.local/share"),
        ]
        for environ, euid, owner, expected in cases:
            with self.subTest(environ=environ, euid=euid):
                folder = script.default_data_dir(environ, euid, getpwnam, stat_owned_by(owner))
                self.assertEqual(folder, Path(expected) / "sonavel-demo-server")

    @unittest.skipUnless(os.geteuid() == 0, "needs root to act as sudo does")
    def test_under_sudo_the_server_runs_as_the_invoking_user(self):
        try:
            nobody = pwd.getpwnam("nobody")
        except KeyError:
            self.skipTest("no user 'nobody'")
        folder = tempfile.TemporaryDirectory(prefix="demo-audio-server-sudo-")
        self.addCleanup(folder.cleanup)
        os.chmod(folder.name, 0o711)
        data = Path(folder.name) / "data"
        data.mkdir()
        os.chown(data, nobody.pw_uid, nobody.pw_gid)
        server = Server(data, env=dict(os.environ, SUDO_USER="nobody", SUDO_UID=str(nobody.pw_uid)))
        self.addCleanup(server.stop)
        status, _, _ = server.request("GET", "/Harkwell/englishkj/ruth/004.mp3")
        self.assertEqual(status, 200)
        owners = {path.name: path.stat().st_uid for path in data.rglob("*") if path.is_file()}
        self.assertIn("004.mp3", owners)
        self.assertEqual(set(owners.values()), {nobody.pw_uid}, owners)
        uid_line = next(line for line in Path(f"/proc/{server.process.pid}/status").read_text().splitlines()
                        if line.startswith("Uid:"))
        self.assertEqual(set(uid_line.split()[1:]), {str(nobody.pw_uid)})


class LifecycleTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="demo-audio-server-life-")
        self.addCleanup(folder.cleanup)
        self.data = Path(folder.name) / "data"

    def test_signals_stop_the_server_cleanly(self):
        for signum in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=signum.name):
                server = Server(self.data)
                self.addCleanup(server.stop)
                server.process.send_signal(signum)
                self.assertEqual(server.process.wait(10), 0)
                self.assertIn("stopped", server.log())

    def test_stop_after_ends_the_server_by_itself(self):
        result = subprocess.run([PYTHON, str(SCRIPT), "--port", "0", "--data-dir", str(self.data),
                                 "--stop-after", "0.5"], capture_output=True, text=True, timeout=20)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("stopped", result.stderr)

    def test_a_port_in_use_is_reported(self):
        result = subprocess.run([PYTHON, str(SCRIPT), "--port", str(shared.port), "--data-dir", str(self.data),
                                 "--stop-after", "5"], capture_output=True, text=True, timeout=20)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"cannot listen on 127.0.0.1:{shared.port}", result.stderr)

    def test_without_espeak_ng_a_chapter_is_a_tone_alone(self):
        tools = self.data.parent / "bin"
        tools.mkdir()
        for tool in ("openssl", "lame"):
            os.symlink(shutil.which(tool), tools / tool)
        server = Server(self.data, env=dict(os.environ, PATH=str(tools)))
        self.addCleanup(server.stop)
        status, headers, body = server.request("GET", "/Harkwell/englishkj/jude/001.mp3")
        self.assertEqual(status, 200)
        self.assertTrue(6 <= mp3_seconds(body) <= 10)


if __name__ == "__main__":
    unittest.main()
