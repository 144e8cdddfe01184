"""scripts/lib/release-zip writes the release zip from its list of
contents: the same bytes whenever the contents are the same, whatever the
files' dates; text with CRLF line ends; a panel's path words replaced on
their lines, whole words only; and a list it cannot carry out refused in
one line that names the entry, with no zip left behind.

usage: python3 release_zip_test.py WORK_DIR
"""
import os
import subprocess
import sys
import unittest
import zipfile

WRITER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib", "release-zip")
WORK = sys.argv.pop(1) if len(sys.argv) > 1 else "/tmp/release_zip_test"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class ReleaseZip(unittest.TestCase):
    def setUp(self):
        self.dir = os.path.join(WORK, self.id().rsplit(".", 1)[-1])
        subprocess.run(["rm", "-rf", self.dir], check=True)
        os.makedirs(self.dir)
        self.panel = os.path.join(self.dir, "src", "p.panel")
        write(self.panel, b"# Two gauges.\npanel 10 10\ngauge a ../dist/A.gau at=0,0\r\ngauge ba ../x/BA.gau\n")
        self.module = os.path.join(self.dir, "src", "A.gau")
        write(self.module, bytes(range(256)) * 4)

    def run_writer(self, contents, out="out.zip"):
        listed = os.path.join(self.dir, "contents.txt")
        with open(listed, "w") as f:
            f.write(contents)
        out = os.path.join(self.dir, out)
        result = subprocess.run([sys.executable, WRITER, listed, out], capture_output=True, text=True)
        return result, out

    def contents(self):
        return (f"binary\tA.gau\t{self.module}\n"
                f"text\tpanel/p.panel\t{self.panel}\n"
                "edit\t3\t../dist/A.gau\t../A.gau\n"
                "edit\t4\t../x/BA.gau\tBA.gau\n")

    def test_the_same_bytes_whatever_the_dates(self):
        first, out = self.run_writer(self.contents(), "first.zip")
        self.assertEqual(first.returncode, 0, first.stderr)
        os.utime(self.module, (1_000_000_000, 1_000_000_000))
        second, again = self.run_writer(self.contents(), "second.zip")
        self.assertEqual(second.returncode, 0, second.stderr)
        with open(out, "rb") as a, open(again, "rb") as b:
            self.assertEqual(a.read(), b.read())
        with zipfile.ZipFile(out) as z:
            self.assertEqual(z.namelist(), ["A.gau", "panel/", "panel/p.panel"])
            self.assertEqual({i.date_time for i in z.infolist()}, {(1980, 1, 1, 0, 0, 0)})
            self.assertEqual(z.read("A.gau"), bytes(range(256)) * 4)

    def test_text_gets_crlf_and_the_path_words_their_new_paths(self):
        result, out = self.run_writer(self.contents())
        self.assertEqual(result.returncode, 0, result.stderr)
        with zipfile.ZipFile(out) as z:
            self.assertEqual(z.read("panel/p.panel"),
                             b"# Two gauges.\r\npanel 10 10\r\ngauge a ../A.gau at=0,0\r\ngauge ba BA.gau\r\n")

    def test_a_list_it_cannot_carry_out_is_refused(self):
        m, p = self.module, self.panel
        cases = [
            ("a word not on its line", f"text\tp\t{p}\nedit\t2\t../dist/A.gau\tA.gau\n",
             f"{p}:2: '../dist/A.gau' stands there 0 times, not once"),
            ("part of a word only", f"text\tp\t{p}\nedit\t4\tBA.gau\tB.gau\n",
             f"{p}:4: 'BA.gau' stands there 0 times, not once"),
            ("a line past the end", f"text\tp\t{p}\nedit\t9\tx\ty\n", f"{p}:9: no such line to put 'y' on"),
            ("an edit of a binary file", f"binary\tA.gau\t{m}\nedit\t1\tx\ty\n", ":2: an edit follows no text file"),
            ("a line number that is none", f"text\tp\t{p}\nedit\t0\tx\ty\n",
             ":2: the line to edit must be a number from 1, got '0'"),
            ("a path named twice", f"binary\tA.gau\t{m}\nbinary\tA.gau\t{m}\n", ": named twice in the zip: A.gau"),
            ("an unknown kind", f"folder\tpanel\t{p}\n", ":1: not an entry: 'folder\\tpanel\\t"),
            ("a missing file", f"binary\tB.gau\t{m}.missing\n", "No such file or directory"),
        ]
        for name, contents, message in cases:
            with self.subTest(name):
                result, out = self.run_writer(contents)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertTrue(result.stderr.startswith("release-zip: "), result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertFalse(os.path.exists(out))
                self.assertFalse(os.path.exists(out + ".part"))


if __name__ == "__main__":
    unittest.main()
