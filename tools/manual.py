#!/usr/bin/env python3
"""The help file Velmado.chm from the manual's sources in docs/manual.

  tools/manual.py build OUT_DIR   compiles OUT_DIR/Velmado.chm, then checks it
  tools/manual.py check FILE.chm  checks that every page the table of contents and the index
                                  name, and every image and page those pages refer to, is inside

The sources are UTF-8; the help viewer of a Japanese Windows reads the contents, the index and
the pages in the code page of the help file's language, so they are compiled as Shift_JIS (cp932).
"""
import html.parser
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "docs" / "manual"
TEXT_SUFFIXES = {".html", ".hhc", ".hhk", ".hhp", ".css"}
CHARSET = re.compile(r"charset=utf-8", re.IGNORECASE)


def fail(message):
    print(f"manual: {message}", file=sys.stderr)
    sys.exit(1)


def stage_sources(stage):
    for source in sorted(SOURCES.rglob("*")):
        if source.is_dir():
            continue
        target = stage / source.relative_to(SOURCES)
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix not in TEXT_SUFFIXES:
            shutil.copy2(source, target)
            continue
        text = CHARSET.sub("charset=Shift_JIS", source.read_text(encoding="utf-8"))
        try:
            data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp932")
        except UnicodeEncodeError as error:
            fail(f"{source.relative_to(ROOT)}: {text[error.start:error.end]!r} has no Shift_JIS form")
        target.write_bytes(data)


def build(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=out_dir) as stage_name:
        stage = pathlib.Path(stage_name)
        stage_sources(stage)
        result = subprocess.run(["chmcmd", "Velmado.hhp"], cwd=stage, capture_output=True,
                                text=True, encoding="utf-8", errors="replace")
        chm = stage / "Velmado.chm"
        if result.returncode != 0 or not chm.exists():
            fail("chmcmd failed:\n" + result.stdout + result.stderr)
        shutil.move(chm, out_dir / "Velmado.chm")
    return out_dir / "Velmado.chm"


class Links(html.parser.HTMLParser):
    """The sitemap entries' "Local" values, or a page's image sources and link targets."""

    def __init__(self):
        super().__init__()
        self.locals, self.images, self.pages = [], [], []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "param" and (attrs.get("name") or "").lower() == "local":
            self.locals.append(attrs.get("value") or "")
        elif tag == "img" and attrs.get("src"):
            self.images.append(attrs["src"])
        elif tag in ("a", "link") and attrs.get("href"):
            self.pages.append(attrs["href"])


def parse(path):
    links = Links()
    links.feed(path.read_bytes().decode("cp932", errors="replace"))
    return links


def inside_name(reference, base="/"):
    """The archive name a relative reference points at; None for one outside the file."""
    parts = urllib.parse.urlsplit(reference)
    if parts.scheme or parts.netloc or not parts.path:
        return None
    return urllib.parse.urljoin(base, urllib.parse.unquote(parts.path))


def chmls(*args):
    result = subprocess.run(["chmls", "--no-page", *args], capture_output=True)
    if result.returncode != 0:
        fail(f"chmls {' '.join(args)} failed")
    return result.stdout.decode("utf-8", errors="replace")


def check(chm):
    if not chm.exists():
        fail(f"{chm} does not exist")
    names = {line.strip() for line in chmls("-n", "list", str(chm)).splitlines()
             if line.strip().startswith("/")}
    missing = []
    with tempfile.TemporaryDirectory() as work_name:
        work = pathlib.Path(work_name)
        chmls("extracttoc", str(chm), str(work / "toc.hhc"))
        chmls("extractindex", str(chm), str(work / "index.hhk"))
        chmls("extractall", str(chm), str(work / "files"))
        named = {}
        for listing in ("toc.hhc", "index.hhk"):
            if not (work / listing).exists():
                fail(f"{chm.name} has no {'table of contents' if listing == 'toc.hhc' else 'index'}")
            for local in parse(work / listing).locals:
                named.setdefault(inside_name(local), listing)
        named.pop(None, None)
        pages = sorted(name for name, listing in named.items() if listing == "toc.hhc")
        if not pages:
            fail(f"the table of contents of {chm.name} names no page")
        images = set()
        for page in sorted(named):
            if page not in names:
                missing.append(f"{page} (named by the {named[page]})")
                continue
            links = parse(work / "files" / page.lstrip("/"))
            for image in links.images:
                name = inside_name(image, page)
                images.add(name)
                if name is not None and name not in names:
                    missing.append(f"{name} (an image of {page})")
            for target in links.pages:
                name = inside_name(target, page)
                if name is not None and name not in names:
                    missing.append(f"{name} (a link of {page})")
    if missing:
        fail(f"{chm.name} lacks " + ", ".join(sorted(set(missing))))
    print(f"manual: {chm.name} holds the {len(pages)} pages of its table of contents, "
          f"{len(named)} pages named in all and their {len(images)} images")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "build":
        check(build(pathlib.Path(sys.argv[2])))
    elif len(sys.argv) == 3 and sys.argv[1] == "check":
        check(pathlib.Path(sys.argv[2]))
    else:
        fail("usage: tools/manual.py build OUT_DIR | check FILE.chm")


if __name__ == "__main__":
    main()
