#!/usr/bin/python3
"""The browser build played in headless Chromium through the DevTools protocol.

The page is served on 127.0.0.1 as ./web serves it. Checks: the splash and the
menu are drawn (screenshots: not blank, and the colours of the same frames of
the native build); every input script of tests/e2e, loaded by a query
parameter, gives the native build's trace and save file byte for byte; a tap
on the menu's island button opens the island map; after the page is visited
again and reloaded the coins of the level are still there (IndexedDB).

    browser_test.py --page build/web --native build/test/three-isles --out build/web-test
"""
import argparse
import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image, ImageChops, ImageStat

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
failures = []


def check(ok, message):
    print(("ok    " if ok else "FAIL  ") + message, flush=True)
    if not ok:
        failures.append(message)
    return ok


class Browser:
    """One headless Chromium with its own profile, driven over one page's socket."""

    def __init__(self, profile, log):
        env = dict(os.environ, XDG_CONFIG_HOME=profile + "/xdg", XDG_CACHE_HOME=profile + "/xdg")
        self.proc = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--use-gl=swiftshader",
             "--window-size=800,400", "--user-data-dir=" + profile + "/data", "--no-first-run",
             "--no-default-browser-check", "--mute-audio", "--remote-debugging-address=127.0.0.1",
             "--remote-debugging-port=0", "about:blank"],
            env=env, stdout=subprocess.DEVNULL, stderr=log)
        port_file = profile + "/data/DevToolsActivePort"
        deadline = time.time() + 60
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if time.time() > deadline or self.proc.poll() is not None:
                raise RuntimeError("Chromium did not start (see its log)")
            time.sleep(0.1)
        port = int(open(port_file).read().split("\n")[0])
        pages = []
        while not pages:
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as r:
                pages = [t for t in json.load(r) if t["type"] == "page"]
            time.sleep(0.1)
        self.ws = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=120, suppress_origin=True)
        self.ids = 0
        self.console = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        # --window-size gives a shorter viewport in headless mode: make it the game's picture.
        self.call("Emulation.setDeviceMetricsOverride", width=800, height=400, deviceScaleFactor=1, mobile=False)

    def call(self, method, **params):
        self.ids += 1
        self.ws.send(json.dumps({"id": self.ids, "method": method, "params": params}))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("id") == self.ids:
                if "error" in m:
                    raise RuntimeError("%s: %s" % (method, m["error"]))
                return m.get("result", {})
            if m.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in m["params"]["args"]))
            elif m.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + json.dumps(m["params"]["exceptionDetails"])[:500])

    def eval(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError("%s: %s" % (expression, r["exceptionDetails"].get("text")))
        return r["result"].get("value")

    def wait_for(self, expression, seconds, what):
        deadline = time.time() + seconds
        while time.time() < deadline:
            v = self.eval("(function(){ try { return %s; } catch (e) { return null; } })()" % expression)
            if v:
                return v
            time.sleep(0.05)
        raise RuntimeError("timed out waiting for %s; the page said:\n  %s" % (what, "\n  ".join(self.console[-20:])))

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)
        self.wait_for("typeof Module === 'object' && Module.calledRun", 120, "the game to start at " + url)

    def run_to_end(self, url, seconds=600):
        self.open(url)
        code = self.wait_for("Module.tiDone !== undefined && !Module.tiSyncing && String(Module.tiDone)", seconds,
                             "the run to end at " + url)
        return int(code)

    def read_file(self, path):
        data = self.eval("(function(){ var b = FS.readFile(%s); var s = '';"
                         " for (var i = 0; i < b.length; i++) s += String.fromCharCode(b[i]);"
                         " return btoa(s); })()" % json.dumps(path))
        return base64.b64decode(data)

    def screenshot(self):
        return Image.open(io.BytesIO(base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"]))).convert("RGB")

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y, "id": 1}]), ("touchEnd", [])):
            self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            time.sleep(0.1)

    def close(self):
        try:
            self.ws.close()
        finally:
            self.proc.terminate()
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()


def serve(page_dir, scripts_dir, www):
    os.makedirs(www, exist_ok=True)
    for f in os.listdir(page_dir):
        os.symlink(os.path.join(page_dir, f), os.path.join(www, f))
    os.symlink(scripts_dir, os.path.join(www, "e2e"))
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=www)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def first_difference(a, b):
    la, lb = a.decode().splitlines(), b.decode().splitlines()
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            jx, jy = json.loads(x), json.loads(y)
            return "frame %s: %s" % (jx.get("frame", i), {k: (jx.get(k), jy.get(k)) for k in jx if jx.get(k) != jy.get(k)})
    return "lengths %d and %d lines" % (len(la), len(lb))


def picture_checks(name, shot, native_png, out):
    shot.save(os.path.join(out, "web-%s.png" % name))
    colours = shot.getcolors(800 * 400)
    top = max(c for c, _ in colours)
    check(len(colours) > 16 and top < 0.9 * 800 * 400,
          "%s: the page shows a picture (%d colours, the commonest on %.0f%%)" % (name, len(colours), 100.0 * top / (800 * 400)))
    native = Image.open(native_png).convert("RGB")
    diff = sum(ImageStat.Stat(ImageChops.difference(shot, native)).mean) / 3
    check(diff < 12, "%s: the colours of the native frame (mean difference %.1f of 255)" % (name, diff))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--native", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    out = os.path.abspath(a.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    native = os.path.join(out, "native")
    subprocess.run([os.path.join(ROOT, "scripts/play-e2e.sh"), os.path.abspath(a.native), native], check=True)
    shots = {"splash": 60, "menu": 175}
    subprocess.run([a.native, "--headless", "--data-dir", tempfile.mkdtemp(dir=out), "--frames", "176"] +
                   sum((["--screenshot", "%d:%s/native-%s.png" % (f, out, n)] for n, f in shots.items()), []),
                   check=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"), stdout=subprocess.DEVNULL)

    tmp = tempfile.mkdtemp(prefix="browser-test-", dir=out)
    server, base = serve(os.path.abspath(a.page), os.path.join(ROOT, "tests/e2e"), tmp + "/www")
    log = open(os.path.join(out, "chromium.log"), "w")
    b = Browser(tmp + "/profile", log)
    try:
        # The splash, then the menu, as a player sees them (the frames run on the page's own timer).
        b.open(base + "index.html?data-dir=/run/shots")
        for name, frame in shots.items():
            # Held there while the browser takes the picture, however slow it is.
            b.wait_for("Module.tiFrame >= %d && (Module.pauseMainLoop(), true)" % frame, 120, "frame %d" % frame)
            picture_checks(name, b.screenshot(), "%s/native-%s.png" % (out, name), out)
            b.eval("Module.resumeMainLoop()")

        # A tap on the menu's island button opens the island map.
        b.open(base + "index.html?data-dir=/run/touch&frames=500&trace=/tmp/touch.jsonl")
        b.wait_for("Module.tiFrame >= 160", 120, "the menu")
        b.tap(160, 190)  # the middle of Island1 (60, 120, 200 x 140 in assets/scenes/Menu.tmj)
        b.wait_for("Module.tiDone !== undefined", 120, "the touch run to end")
        scenes = [json.loads(l)["scene"] for l in b.read_file("/tmp/touch.jsonl").decode().splitlines()]
        check("Levels" in scenes[160:], "a tap on Island1 opens the island map (scenes after the menu: %s)" % sorted(set(scenes[150:])))

        # Two fingers in Level1: one holds the stick to the right (its rect
        # 14, 262, 124 x 124 in assets/templates/LevelHud.json), the other taps
        # Jump (690, 286, 96 x 96) meanwhile.
        b.open(base + "index.html?scene=Level1&data-dir=/run/fingers&frames=200&trace=/tmp/fingers.jsonl")
        stick, jump = {"x": 130, "y": 324, "id": 1}, {"x": 738, "y": 334, "id": 2}
        b.wait_for("Module.tiFrame >= 20", 120, "Level1")
        b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[stick])
        b.wait_for("Module.tiFrame >= 60", 120, "frame 60")
        b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[stick, jump])
        b.wait_for("Module.tiFrame >= 64", 120, "frame 64")
        b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[stick])
        b.wait_for("Module.tiFrame >= 150", 120, "frame 150")
        b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        b.wait_for("Module.tiDone !== undefined", 120, "the two-finger run to end")
        busy, update = b.eval("[Module.tiBusyMs, Module.tiUpdateMs]")
        print("figure web_level1_frame_ms %.3f ms (the page's frames in Level1, drawn, 200 frames)" % (busy / 200))
        print("figure web_level1_update_us %.1f us (the same frames without events and drawing)" % (1000 * update / 200))
        rows = [json.loads(l) for l in b.read_file("/tmp/fingers.jsonl").decode().splitlines()]
        check(rows[150]["heroX"] > rows[20]["heroX"] + 2, "the finger on the stick runs the hero right (x %.2f to %.2f)"
              % (rows[20]["heroX"], rows[150]["heroX"]))
        rise = max(r["heroY"] for r in rows[60:140]) - rows[60]["heroY"]
        check(rise > 1, "a second finger on Jump meanwhile makes it jump (%.2f up)" % rise)

        # Every script gives the native trace and save file, byte for byte.
        for entry in sorted(os.listdir(native)):
            if not entry.endswith(".script"):
                continue
            name = entry[:-len(".script")]
            script = open(os.path.join(native, entry)).read().strip()
            frames = int(open("%s/%s.frames" % (native, name)).read())
            url = "%sindex.html?hurry&data-dir=/run/%s&input=e2e/%s&frames=%d&trace=/tmp/%s.jsonl" % (base, name, script, frames, name)
            t0 = time.time()
            code = b.run_to_end(url)
            if not check(code == 0, "%s: the page's run ends with status 0 (%d)" % (name, code)):
                print("\n".join(b.console[-20:]))
                continue
            update = b.eval("Module.tiUpdateMs")
            print("figure web_%s_update_us %.1f us (the game's frame without drawing; %d frames in %.1f s)"
                  % (name, 1000 * update / frames, frames, time.time() - t0))
            trace = b.read_file("/tmp/%s.jsonl" % name)
            expected = open("%s/%s.trace.jsonl" % (native, name), "rb").read()
            open("%s/web-%s.trace.jsonl" % (out, name), "wb").write(trace)
            check(trace == expected, "%s: the trace is the native one (%d frames)%s" % (
                name, frames, "" if trace == expected else "; first difference " + first_difference(trace, expected)))
            save = b.read_file("/run/%s/PlayerData.dat" % name)
            check(save == open("%s/%s/PlayerData.dat" % (native, name), "rb").read(),
                  "%s: the save file is the native one (%d bytes)" % (name, len(save)))

        # A new visit, then a reload: the coins of Level1 are still there.
        coins = json.loads(open("%s/level1.trace.jsonl" % native).read().splitlines()[-1])["coins"]
        expected_save = open("%s/level1/PlayerData.dat" % native, "rb").read()
        for visit in ("a new visit", "a reload"):
            if visit == "a new visit":
                b.run_to_end(base + "index.html?data-dir=/run/level1&frames=5&trace=/tmp/after.jsonl")
            else:
                b.call("Page.reload", ignoreCache=True)
                b.wait_for("typeof Module === 'object' && Module.tiDone !== undefined", 120, "the reloaded run")
            after = json.loads(b.read_file("/tmp/after.jsonl").decode().splitlines()[-1])
            check(after["coins"] == coins and coins > 0, "after %s the page has the level's %s coins (%s)" % (visit, coins, after["coins"]))
            check(b.read_file("/run/level1/PlayerData.dat") == expected_save, "after %s the save file is the native one" % visit)
    finally:
        b.close()
        server.shutdown()
        log.close()
    sizes = {f: os.path.getsize(os.path.join(a.page, f)) for f in os.listdir(a.page)}
    print("figure web_page_bytes %d" % sum(sizes.values()))
    if failures:
        print("%d browser check(s) failed" % len(failures))
        return 1
    print("browser test: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
