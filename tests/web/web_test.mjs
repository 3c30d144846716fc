// The web build in headless Chromium (SwiftShader's WebGL 2), driven through puppeteer-core:
//   node tests/web/web_test.mjs --site build/web/site --out DIR
// The page is served from 127.0.0.1; it must reach "ready" (the trace goes to the console), a touch drag in the
// lower third walks the avatar, a tap on settings opens the settings pop-up, a reload keeps the progress made and a
// browser killed mid-play keeps everything committed; it starts offline; a damaged record is kept aside. Screenshots: DIR/web-2s.png and, after 240 s of seeded
// autoplay, DIR/web-240s.png. Every wait is on game progress (trace events, game time, store commits); the time
// limits only bound a hung run.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const site = path.resolve(args.site || 'build/web/site');
const out = path.resolve(args.out || 'build/web/test');
const cache = process.env.CROWD_WEB_CACHE || path.join(os.homedir(), '.cache/crowd-isles/web');
const puppeteer = createRequire(path.join(cache, 'npm/'))('puppeteer-core');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const here = path.dirname(new URL(import.meta.url).pathname);

const WIDTH = 540, HEIGHT = 960;
const SETTINGS_BUTTON = [0.883, 0.09];  // centre of the HUD's top-right button, as fractions of the page
const BOUND_MS = 120000;                 // a hung run fails after this long
const UNLOCK_KEY = /^UnLock/i;           // the profile's unlock flags: progress that must never go back

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, '../../web/serve.py'), site, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /serving (\S+)/.exec(String(d));
      if (m) resolve({ server, url: m[1] });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

// One browser on a profile folder; the page's console is parsed into trace events and log lines.
async function launch(profile) {
  const flags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`,
    `--window-size=${WIDTH},${HEIGHT}`];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: flags, protocolTimeout: BOUND_MS });
  const page = await browser.newPage();
  await page.setViewport({ width: WIDTH, height: HEIGHT, hasTouch: true, isMobile: true });
  const session = { browser, page, events: [], logs: [] };
  page.on('console', (m) => {
    const text = m.text();
    if (text.startsWith('{')) {
      try { session.events.push(JSON.parse(text)); return; } catch { /* a log line after all */ }
    }
    session.logs.push(text);
  });
  page.on('pageerror', (e) => session.logs.push('page error: ' + e.message));
  return session;
}

async function open(session, url, query) {
  session.events.length = 0;
  session.logs.length = 0;
  await session.page.goto(url + query);
  await waitEvent(session, (e) => e.ev === 'ready', 'ready');
}

async function waitEvent(session, match, what, from = 0) {
  const end = Date.now() + BOUND_MS;
  for (;;) {
    const found = session.events.slice(from).find(match);
    if (found) return found;
    const error = session.logs.find((l) => l.startsWith('page error') || l.includes('[critical]'));
    if (error) throw new Error(`${what}: ${error}`);
    if (Date.now() > end) throw new Error(`no ${what} event; last events: ${JSON.stringify(session.events.slice(-5))}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

const gameTime = (session) => session.page.evaluate(() => (Module.crowdClock ? Module.crowdClock.t : 0));
async function waitGameTime(session, seconds) {
  await session.page.waitForFunction((s) => Module.crowdClock && Module.crowdClock.t >= s, { timeout: BOUND_MS, polling: 'raf' }, seconds);
}
// The last commit handed to the browser once it is written, as the record text.
async function durableRecord(session) {
  await session.page.waitForFunction(() => Module.crowdStore.durableSeq >= Module.crowdStore.lastSeq && Module.crowdStore.lastSeq > 0,
    { timeout: BOUND_MS, polling: 50 });
  return session.page.evaluate(() => Module.crowdStore.durableText);
}
const loadedRecord = (session) => session.page.evaluate(() => Module.crowdStore.loaded);
function entries(record) {
  const r = JSON.parse(record);
  return { seq: r.seq, values: JSON.parse(r.entries) };
}
function keepsProgress(before, after, what) {
  const a = entries(before), b = entries(after);
  check(b.seq >= a.seq, `${what}: the store continues from commit ${b.seq} (${a.seq} was written)`);
  const lost = Object.keys(a.values).filter((k) => UNLOCK_KEY.test(k) &&
    !(b.values[k] && (b.values[k].i ?? 0) >= (a.values[k].i ?? 0)));
  const unlocked = Object.keys(a.values).filter((k) => UNLOCK_KEY.test(k) && a.values[k].i > 0).length;
  check(lost.length === 0 && unlocked > 0, `${what}: ${unlocked} unlocks kept${lost.length ? '; lost ' + lost.join(', ') : ''}`);
}

async function touchDrag(page, from, to, holdSeconds, session) {
  const at = ([fx, fy]) => [fx * WIDTH, fy * HEIGHT];
  await page.touchscreen.touchStart(...at(from));
  for (let i = 1; i <= 10; i++)
    await page.touchscreen.touchMove(...at([from[0] + (to[0] - from[0]) * i / 10, from[1] + (to[1] - from[1]) * i / 10]));
  const started = await gameTime(session);
  await waitGameTime(session, started + holdSeconds);
  await page.touchscreen.touchEnd();
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'crowd-isles-web-'));
  const { server, url } = await serve();
  let session = await launch(profile);
  try {
    // A fresh page: ready, then the 2 s picture.
    await open(session, url, '?seed=7');
    check(true, 'the page reaches ready');
    check(!session.logs.some((l) => l.includes('could not be read')), 'a fresh store opens without a notice');
    const unlocksOf = (record) => {
      const values = entries(record).values;
      return Object.keys(values).filter((k) => UNLOCK_KEY.test(k) && values[k].i > 0).sort().join(', ');
    };
    const freshUnlocks = unlocksOf(await durableRecord(session));
    await waitGameTime(session, 2);
    await session.page.screenshot({ path: path.join(out, 'web-2s.png') });

    // Touch: a drag up the lower third walks the avatar forward.
    const from = session.events.length;
    await touchDrag(session.page, [0.5, 0.82], [0.5, 0.7], 1.0, session);
    const stop = await waitEvent(session, (e) => e.ev === 'walk' && !e.moving, 'walk stop', from);
    const start = session.events.slice(from).find((e) => e.ev === 'walk' && e.moving);
    const moved = start ? Math.hypot(stop.x - start.x, stop.z - start.z) : 0;
    check(start && moved > 1 && stop.z > start.z, `a touch drag walks the avatar forward (${moved.toFixed(2)} units)`);

    // A tap on the settings button opens the settings pop-up.
    const before = session.events.length;
    await session.page.touchscreen.tap(SETTINGS_BUTTON[0] * WIDTH, SETTINGS_BUTTON[1] * HEIGHT);
    await waitEvent(session, (e) => e.ev === 'screen' && e.shown === 'SettingScreenPrefab', 'settings pop-up', before);
    check(true, 'a tap on settings opens the settings pop-up');

    // Progress, then a reload: the store continues where it was.
    await open(session, url, '?autoplay=7&fast');
    await waitEvent(session, (e) => e.ev === 'unlock', 'unlock');
    const beforeReload = await durableRecord(session);
    await open(session, url, '?seed=7');
    keepsProgress(beforeReload, await loadedRecord(session), 'after a reload');

    // 240 s of seeded autoplay, pictured where it stops.
    await open(session, url, '?autoplay=7&fast&seconds=240');
    await waitGameTime(session, 240);
    await session.page.waitForFunction(() => true, { polling: 'raf' });
    await session.page.screenshot({ path: path.join(out, 'web-240s.png') });

    // Mid-play, the browser is killed; started again, it finds everything it had written.
    await open(session, url, '?autoplay=8&fast');
    await waitGameTime(session, 60);
    const beforeKill = await durableRecord(session);
    session.browser.process().kill('SIGKILL');
    await new Promise((r) => session.browser.process().once('exit', r));
    session = await launch(profile);
    await open(session, url, '?seed=7');
    check(!session.logs.some((l) => l.includes('could not be read')), 'after the kill the store opens whole');
    keepsProgress(beforeKill, await loadedRecord(session), 'after the browser was killed');

    // Offline: once the service worker holds the page, it starts with the network gone.
    await session.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: BOUND_MS, polling: 50 });
    await session.page.setOfflineMode(true);
    await open(session, url, '?seed=7');
    check(true, 'offline, the page still reaches ready');
    await session.page.setOfflineMode(false);

    // A damaged record is kept aside with a notice, and a new game starts. It is written from a page of the same
    // site that runs no game, so no commit of a live game can replace it before the reload.
    await session.page.goto(url.replace(/[^/]*$/, '') + 'manifest.webmanifest');
    await session.page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('crowd-isles', 1);
      request.onerror = reject;
      request.onsuccess = () => {
        const tx = request.result.transaction('prefs', 'readwrite');
        tx.objectStore('prefs').put('{"format":"crowd-isles-prefs","version":1,"seq":3,"check":1,"entries":"{}"}', 'state');
        tx.oncomplete = () => { request.result.close(); resolve(); };
        tx.onerror = reject;
      };
    }));
    await open(session, url, '?seed=7');
    check(session.logs.some((l) => l.includes('could not be read (damaged)')), 'a damaged record gives a notice');
    const keys = await session.page.evaluate(() => new Promise((resolve) => {
      const get = Module.crowdStore.db.transaction('prefs', 'readonly').objectStore('prefs').getAllKeys();
      get.onsuccess = () => resolve(get.result);
    }));
    check(keys.some((k) => String(k).startsWith('state.damaged-')), `the damaged record is kept aside (${keys.join(', ')})`);
    const unlocks = unlocksOf(await durableRecord(session));
    check(unlocks === freshUnlocks, `a new game starts (unlocked: ${unlocks || 'nothing'})`);
  } finally {
    await session.browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures ? `web test: ${failures} failed` : 'web test: all passed');
  return failures ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
  console.log('FAIL', e.message);
  process.exit(1);
});
