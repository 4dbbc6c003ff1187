#!/usr/bin/python3
"""The browser build played in headless Chromium through the DevTools protocol.

The page is served on 127.0.0.1 as ./web serves it (compressed). Checks, at a
desktop's 800 x 400: the splash and the menu are drawn (screenshots: not
blank, and the colours of the same frames of the native build); every input
script of tests/e2e, loaded by a query parameter, gives the native build's
trace and save file byte for byte; a tap on the menu's island button opens the
island map; after the page is visited again and reloaded the coins of the
level are still there (IndexedDB).

Then as a phone (844 x 390 at 3 device pixels per CSS pixel, touch), with
WebGL and without: the picture fills the screen as natively and a tap lands
where it is drawn, the sound starts from a touch alone, the frames come at 50
a second; two fingers (the stick held while Jump is tapped and lifted); Quit
goes back to the splash, back and a hidden tab open the pause menu, upright
asks to turn the phone; full screen is offered again once left; a store that
is missing or full is said and a full one tried again; a second tab keeps
nothing; the page starts again offline from its service worker.

    browser_test.py --page build/web --native build/test/three-isles --out build/web-test
"""
import argparse
import base64
import gzip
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
sys.path.insert(0, os.path.join(ROOT, "app/web"))
import serve as page_server  # noqa: E402

failures = []
PHONE, PHONE_DPR = (844, 390), 3
# Where the 800 x 400 picture lies on the phone's screen, in CSS pixels (letterboxed: 780 x 390 from x 32).
PHONE_SCALE = PHONE[1] / 400.0
PHONE_LEFT = (PHONE[0] - 800 * PHONE_SCALE) / 2


def on_phone(x, y):
    """A point of the 800 x 400 screen on the phone's screen."""
    return PHONE_LEFT + x * PHONE_SCALE, y * PHONE_SCALE


def check(ok, message):
    print(("ok    " if ok else "FAIL  ") + message, flush=True)
    if not ok:
        failures.append(message)
    return ok


class Browser:
    """One headless Chromium with its own profile, driven over one page's socket."""

    def __init__(self, profile, log, webgl=False, ws_url=None, port=None):
        self.proc = None
        if ws_url is None:
            env = dict(os.environ, XDG_CONFIG_HOME=profile + "/xdg", XDG_CACHE_HOME=profile + "/xdg")
            # WebGL through SwiftShader, or none at all (SDL's software renderer, as on a phone without it).
            gl = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader"] if webgl else ["--disable-gpu", "--disable-3d-apis"]
            # No --mute-audio: muted, Chromium lets sound start without a gesture.
            self.proc = subprocess.Popen(
                ["chromium", "--headless=new", "--no-sandbox"] + gl +
                ["--window-size=800,400", "--user-data-dir=" + profile + "/data", "--no-first-run",
                 "--no-default-browser-check", "--remote-debugging-address=127.0.0.1",
                 "--remote-debugging-port=0", "about:blank"],
                env=env, stdout=subprocess.DEVNULL, stderr=log)
            port_file = profile + "/data/DevToolsActivePort"
            deadline = time.time() + 60
            while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
                if time.time() > deadline or self.proc.poll() is not None:
                    raise RuntimeError("Chromium did not start (see its log)")
                time.sleep(0.1)
            self.port = int(open(port_file).read().split("\n")[0])
            pages = []
            while not pages:
                with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port) as r:
                    pages = [t for t in json.load(r) if t["type"] == "page"]
                time.sleep(0.1)
            ws_url = pages[0]["webSocketDebuggerUrl"]
        else:
            self.port = port
        self.ws = websocket.create_connection(ws_url, timeout=120, suppress_origin=True)
        self.ids = 0
        self.console = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        # --window-size gives a shorter viewport in headless mode: make it the game's picture.
        self.desktop()

    def desktop(self):
        self.call("Emulation.setTouchEmulationEnabled", enabled=False)
        self.call("Emulation.setDeviceMetricsOverride", width=800, height=400, deviceScaleFactor=1, mobile=False)

    def phone(self, width=PHONE[0], height=PHONE[1], dpr=PHONE_DPR):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=dpr,
                  mobile=True, screenOrientation={"type": "landscapePrimary" if width > height else "portraitPrimary",
                                                   "angle": 90 if width > height else 0})
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def new_tab(self, url):
        """Another tab of the same browser (same profile), driven over its own socket."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port) as r:
            t = [t for t in json.load(r) if t["id"] == target][0]
        tab = Browser(None, None, ws_url=t["webSocketDebuggerUrl"], port=self.port)
        tab.target = target
        tab.opener = self
        tab.phone()
        tab.open(url)
        return tab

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

    def waited(self, expression, seconds):
        """True once the expression holds, False if it did not within the time."""
        try:
            return bool(self.wait_for(expression, seconds, expression))
        except RuntimeError:
            return False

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

    def key(self, key, code, keycode):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=keycode)
            time.sleep(0.1)

    def frame_rate(self, seconds=3):
        """Frames a second of the page's own loop over a few seconds of real time, and what a frame cost (ms)."""
        f0, b0, t0 = self.eval("[Browser.mainLoop.currentFrameNumber, Module.tiBusyMs]") + [time.time()]
        time.sleep(seconds)
        f1, b1, t1 = self.eval("[Browser.mainLoop.currentFrameNumber, Module.tiBusyMs]") + [time.time()]
        return (f1 - f0) / (t1 - t0), (b1 - b0) / max(f1 - f0, 1)

    def close(self):
        try:
            self.ws.close()
        finally:
            if getattr(self, "target", None):
                self.opener.call("Target.closeTarget", targetId=self.target)
            if self.proc:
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
    server = page_server.make_server(www)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def served_compressed(page, base):
    """The page's big files come gzipped to a browser that takes it, and unpack to the built bytes."""
    total = packed = 0
    for f in ("three-isles.wasm", "three-isles.data", "three-isles.js"):
        req = urllib.request.Request(base + f, headers={"Accept-Encoding": "gzip, deflate"})
        with urllib.request.urlopen(req) as r:
            body, encoding = r.read(), r.headers.get("Content-Encoding")
        built = open(os.path.join(page, f), "rb").read()
        check(encoding == "gzip" and gzip.decompress(body) == built,
              "%s is served gzipped (%s, %d of %d bytes)" % (f, encoding, len(body), len(built)))
        total, packed = total + len(built), packed + len(body)
    print("figure web_page_bytes_served %d (of %d built: wasm, data, js)" % (packed, total))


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


def phone_picture(b, native_png, out, name):
    """The phone's screen, the 800 x 400 picture cut out of its letterbox: the colours of the native frame."""
    shot = b.screenshot()
    want = (int(PHONE[0] * PHONE_DPR), int(PHONE[1] * PHONE_DPR))
    check(shot.size == want, "%s: the screenshot has the phone's pixels (%s)" % (name, shot.size))
    shot.resize(PHONE).save(os.path.join(out, "phone-%s.png" % name))
    left = PHONE_LEFT * PHONE_DPR
    area = shot.crop((round(left), 0, round(left + 800 * PHONE_SCALE * PHONE_DPR), shot.size[1])).resize((800, 400))
    native = Image.open(native_png).convert("RGB")
    diff = sum(ImageStat.Stat(ImageChops.difference(area, native)).mean) / 3
    check(diff < 14, "%s: the picture fills the phone's screen as the native frame (mean difference %.1f of 255)" % (name, diff))


def phone_checks(b, base, out, label):
    """The menu on a phone: picture, sound from a touch alone, frame rate, a tap where it is drawn."""
    b.phone()
    b.open(base + "index.html?data-dir=/run/phone-" + label)
    b.wait_for("Module.SDL2 && Module.SDL2.audioContext && Module.tiFrame >= 5", 120, "the sound to open")
    state = b.eval("Module.SDL2.audioContext.state")
    check(state == "suspended", "%s: the sound waits for the player (%s before any touch)" % (label, state))
    b.wait_for("Module.tiScene === 'Menu' && Module.tiFrame >= 175", 120, "the menu")
    b.wait_for("(Module.pauseMainLoop(), true)", 10, "a pause")
    phone_picture(b, "%s/native-menu.png" % out, out, label + "-menu")
    b.eval("Module.resumeMainLoop()")
    # A touch on the heading, which is no button: only the sound starts.
    b.tap(*on_phone(400, 40))
    check(b.waited("Module.SDL2.audioContext.state === 'running'", 10),
          "%s: a touch alone starts the sound (AudioContext %s)" % (label, b.eval("Module.SDL2.audioContext.state")))
    # Never more frames than the game's 50 a second; 50 wherever the machine
    # can draw them (SwiftShader draws on this machine's processor, slower than
    # a phone's graphics: at 3 pixels its frames may cost more than 20 ms).
    for pixels in (PHONE_DPR, 1) if label == "webgl" else (PHONE_DPR,):
        if pixels != PHONE_DPR:
            b.phone(dpr=pixels)
            b.open(base + "index.html?data-dir=/run/phone-" + label)
            b.wait_for("Module.tiScene === 'Menu'", 120, "the menu at %d pixel" % pixels)
            time.sleep(1)
        rate, cost = b.frame_rate()
        print("figure web_%s_fps_dpr%d %.1f (a frame costs %.1f ms)" % (label, pixels, rate, cost))
        check(rate <= 55, "%s: at %d pixels no more frames than the game's 50 a second (%.1f)" % (label, pixels, rate))
        if cost < 14:
            check(rate >= 45, "%s: at %d pixels the frames come at the game's 50 a second (%.1f)" % (label, pixels, rate))
    b.phone()
    b.tap(*on_phone(160, 190))  # Island1
    b.wait_for("Module.tiScene === 'Levels' || Module.tiScene", 30, "a scene")
    time.sleep(0.5)
    scene = b.eval("Module.tiScene")
    check(scene == "Levels", "%s: a tap on Island1 as drawn on the phone opens the island map (%s)" % (label, scene))


def two_fingers(b, base, out):
    """Level1 on the phone: the stick held right, Jump tapped and lifted meanwhile, the stick still held."""
    b.open(base + "index.html?scene=Level1&data-dir=/run/fingers&frames=200&trace=/tmp/fingers.jsonl")
    sx, sy = on_phone(130, 324)  # right of the stick's centre (14, 262, 124 x 124 in assets/templates/LevelHud.json)
    jx, jy = on_phone(738, 334)  # Jump (690, 286, 96 x 96)
    stick, jump = {"x": sx, "y": sy, "id": 1}, {"x": jx, "y": jy, "id": 2}
    b.wait_for("Module.tiFrame >= 20", 120, "Level1")
    b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[stick])
    b.wait_for("Module.tiFrame >= 60", 120, "frame 60")
    b.screenshot().resize(PHONE).save(os.path.join(out, "phone-level1.png"))  # the knob under the finger
    b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[stick, jump])
    b.wait_for("Module.tiFrame >= 66", 120, "frame 66")
    b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[jump])  # only Jump's finger lifts
    b.wait_for("Module.tiFrame >= 150", 120, "frame 150")
    b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    b.wait_for("Module.tiDone !== undefined", 120, "the two-finger run to end")
    busy, update = b.eval("[Module.tiBusyMs, Module.tiUpdateMs]")
    print("figure web_level1_frame_ms %.3f ms (the page's frames in Level1 on the phone, drawn, 200 frames)" % (busy / 200))
    print("figure web_level1_update_us %.1f us (the same frames without events and drawing)" % (1000 * update / 200))
    rows = [json.loads(l) for l in b.read_file("/tmp/fingers.jsonl").decode().splitlines()]
    check(rows[60]["heroX"] > rows[20]["heroX"] + 1, "the finger on the stick runs the hero right (x %.2f to %.2f)"
          % (rows[20]["heroX"], rows[60]["heroX"]))
    rise = max(r["heroY"] for r in rows[60:140]) - rows[60]["heroY"]
    check(rise > 1, "a second finger on Jump meanwhile makes it jump (%.2f up)" % rise)
    # Landed, before the rise at x 13 that Level1 asks to jump.
    check(rows[110]["heroX"] > rows[80]["heroX"] + 1, "with Jump's finger lifted the stick's finger still runs the hero"
          " (x %.2f at frame 80, %.2f at 110)" % (rows[80]["heroX"], rows[110]["heroX"]))


def leaving_and_coming_back(b, base, out):
    """Quit, back, a hidden tab, upright, full screen left: the page stays the game's."""
    b.open(base + "index.html?data-dir=/run/leave")
    b.wait_for("Module.tiScene === 'Menu' && Module.tiFrame >= 175", 120, "the menu")
    b.tap(*on_phone(400, 327))  # Quit (300, 300, 200 x 54 in assets/scenes/Menu.tmj)
    seen = b.wait_for("Module.tiScene === 'Splash' && Module.tiFrame", 10, "the splash again")
    time.sleep(0.5)
    check(seen and b.eval("Module.tiDone === undefined && Module.tiFrame > %d" % seen),
          "Quit goes back to the splash and the game goes on (frame %s, then %s)" % (seen, b.eval("Module.tiFrame")))

    b.open(base + "index.html?scene=Level1&data-dir=/run/leave")
    b.wait_for("Module.tiFrame >= 20", 120, "Level1")
    b.tap(*on_phone(400, 200))  # the page's first touch: its history entry for the back gesture
    time.sleep(0.3)
    check(b.eval("Module.tiTimeScale") == 1, "the level runs")
    b.eval("history.back()")
    b.wait_for("Module.tiTimeScale === 0", 10, "the pause after back")
    check(b.eval("location.search.indexOf('Level1') >= 0 && Module.tiTimeScale === 0"),
          "back pauses the game and the page stays")
    b.tap(*on_phone(400, 283))  # Continue (300, 256, 200 x 54 in LevelHud.json)
    b.wait_for("Module.tiTimeScale === 1", 10, "Continue")

    hide = ("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
            "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
            "document.dispatchEvent(new Event('visibilitychange')); true")
    b.eval(hide % ("true", "hidden"))
    time.sleep(0.5)
    f = b.eval("Module.tiFrame")
    time.sleep(0.5)
    check(b.eval("Module.tiFrame") == f, "a hidden tab plays no frames (frame %d)" % f)
    b.eval(hide % ("false", "visible"))
    b.wait_for("Module.tiFrame > %d" % f, 10, "the frames again")
    time.sleep(0.2)
    check(b.eval("Module.tiTimeScale") == 0, "back to the hidden tab, the pause menu is open")
    b.tap(*on_phone(400, 283))
    b.wait_for("Module.tiTimeScale === 1", 10, "Continue")

    b.phone(PHONE[1], PHONE[0])
    time.sleep(0.5)
    b.screenshot().resize((PHONE[1], PHONE[0])).save(os.path.join(out, "phone-upright.png"))
    check(b.eval("!document.getElementById('rotate').hidden && Module.tiTimeScale === 0"),
          "upright, the page asks to turn the phone and the game waits in its pause menu")
    b.phone()
    time.sleep(0.3)
    check(b.eval("document.getElementById('rotate').hidden"), "sideways again, the hint goes")

    full = b.eval("!!document.fullscreenElement")
    offered = b.eval("!document.getElementById('fullscreen').hidden")
    check(full != offered, "the full screen button is offered exactly when the page is not full screen (full %s)" % full)
    if full:
        b.eval("document.exitFullscreen().then(function () { return true; })")
        time.sleep(0.3)
        check(b.eval("!document.getElementById('fullscreen').hidden"), "once full screen is left, a button offers it again")


def scripted_level1(native):
    script = open(os.path.join(native, "level1.script")).read().strip()
    frames = int(open(os.path.join(native, "level1.frames")).read())
    coins = json.loads(open("%s/level1.trace.jsonl" % native).read().splitlines()[-1])["coins"]
    return "index.html?hurry&input=e2e/%s&frames=%d" % (script, frames), coins


def coins_kept(b, base, folder):
    b.run_to_end(base + "index.html?data-dir=%s&frames=5&trace=/tmp/after.jsonl" % folder)
    return json.loads(b.read_file("/tmp/after.jsonl").decode().splitlines()[-1])["coins"]


def no_store(b, base, native):
    level1, coins = scripted_level1(native)
    hidden = b.call("Page.addScriptToEvaluateOnNewDocument",
                    source="Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});")
    code = b.run_to_end(base + level1 + "&data-dir=/run/nostore")
    notices = b.eval("Module.tiNotices")
    check(code == 0 and b.eval("Module.tiStoreState") == "none", "without a store the level plays to its end (%d)" % code)
    check(len(notices) == 1 and "will be gone" in notices[0], "and the page says once that nothing is kept: %s" % notices)
    b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=hidden["identifier"])


def full_store(b, base, native):
    """Before the browser's first visit (Chromium sizes a store when it first opens it)."""
    level1, coins = scripted_level1(native)
    origin = base.rstrip("/")
    b.call("Storage.overrideQuotaForOrigin", origin=origin, quotaSize=1000)
    b.run_to_end(base + level1 + "&data-dir=/run/full", seconds=300)  # ends: no write waits for ever
    failed = b.eval("Module.tiSaveFailures || 0")
    notices = b.eval("Module.tiNotices")
    check(failed > 0 and len(notices) == 1 and "could not be saved" in notices[0],
          "a full store is said once (%d failed writes): %s" % (failed, notices))
    b.call("Storage.overrideQuotaForOrigin", origin=origin)
    check(b.waited("Module.tiNotices.some(function (n) { return n.indexOf('saved again') >= 0; })", 20),
          "once there is room the save is written again, unasked")
    after = coins_kept(b, base, "/run/full")
    check(after == coins, "and a new visit has the level's %d coins (%s)" % (coins, after))


def two_tabs(b, base, native):
    """A tab holds the game; a second one plays a level meanwhile and keeps nothing of it."""
    level1, coins = scripted_level1(native)
    first = b.new_tab(base + "index.html?data-dir=/run/tabs")
    try:
        first.wait_for("Module.tiStoreState", 60, "the first tab's store")
        check(first.eval("Module.tiStoreState") == "saving", "the first tab keeps the progress")
        second = b.new_tab(base + level1 + "&data-dir=/run/tabs")
        try:
            second.wait_for("Module.tiDone !== undefined", 300, "the second tab's level")
            notices = second.eval("Module.tiNotices")
            check(second.eval("Module.tiStoreState") == "elsewhere" and any("another tab" in n for n in notices),
                  "a second tab says the game is open elsewhere: %s" % notices)
        finally:
            second.close()
    finally:
        first.close()
    after = coins_kept(b, base, "/run/tabs")
    check(after == 0, "the second tab's %d coins were not written over the first tab's progress (%s)" % (coins, after))


def offline(b, base, server):
    """The page again with the server gone: the service worker's copy."""
    b.open(base + "index.html?data-dir=/run/offline")
    b.eval("navigator.serviceWorker.ready.then(function () { return true; })")
    b.call("Page.reload")
    b.wait_for("navigator.serviceWorker.controller && Module.tiFrame >= 5", 60, "the game under the service worker")
    errors = b.call("Page.getInstallabilityErrors")["installabilityErrors"]
    check(errors == [], "the page can be installed to a home screen (%s)" % (errors or "no objection"))
    cached = b.eval("caches.keys().then(function (k) { return caches.open(k[0]); }).then(function (c) {"
                    " return c.keys(); }).then(function (r) { return r.length; })")
    server.shutdown()
    server.server_close()
    b.call("Page.reload")
    check(b.waited("typeof Module === 'object' && Module.tiFrame >= 60", 120),
          "with the server gone the page starts again from its offline copy (%d files)" % cached)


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
    served_compressed(a.page, base)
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

        # As a phone, without WebGL (this browser) and with it (another one).
        t0 = time.time()
        phone_checks(b, base, out, "software")
        two_fingers(b, base, out)
        leaving_and_coming_back(b, base, out)
        no_store(b, base, native)
        two_tabs(b, base, native)
        g = Browser(tmp + "/profile-gl", log, webgl=True)
        try:
            g.phone()
            full_store(g, base, native)
            phone_checks(g, base, out, "webgl")
        finally:
            g.close()
        offline(b, base, server)
        print("figure web_phone_checks_s %.1f s" % (time.time() - t0))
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
