// The web build in headless Chromium (SwiftShader's WebGL 2), driven through puppeteer-core:
//   node tests/web/web_test.mjs --site build/web/site --out DIR
// The page is served from 127.0.0.1; it must reach "ready" (the trace goes to the console), a touch drag in the
// lower third walks the avatar, a tap on settings opens the settings pop-up, a reload keeps the progress made and a
// browser killed mid-play keeps everything committed; it starts offline; a damaged record is kept aside. The save:
// a second tab offers to play here and takes over cleanly (also without the Web Locks API, where the old tab's next
// commit is refused), a refused commit (a full quota) shows the notice and everything is saved once there is room,
// leaving the page pushes out the commit still waiting, and a number past 32 bits is not wrapped. A new build put up on a host that lets browsers keep
// files is offered as "a new version is ready" and runs after the reload. Screenshots: DIR/web-2s.png and, after
// 240 s of seeded autoplay, DIR/web-240s.png. Every wait is on game progress (trace events, game time, store commits); the time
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
// The profile's openings, progress that never goes back: a flag ("UnLockDorm1") only turns on, and what a port part
// still costs ("UnLock2_1") only goes down.
const OPENED_KEY = /^UnLock[A-Za-z]/, PRICE_KEY = /^UnLock\d+_\d+$/;

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

function serve(folder = site, extra = []) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, '../../web/serve.py'), folder, '--port', '0', ...extra], { stdio: ['ignore', 'pipe', 'inherit'] });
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
  return tab(browser);
}

// A page of the browser, with its own console. `ownWindow`: in a window of its own, so both it and the page before
// stay visible and keep drawing frames (a tab behind another gets none).
async function tab(browser, ownWindow = false) {
  let page;
  if (ownWindow) {
    const cdp = await browser.target().createCDPSession();
    const { targetId } = await cdp.send('Target.createTarget', { url: 'about:blank', newWindow: true });
    page = await (await browser.waitForTarget((t) => t._targetId === targetId)).page();
    await cdp.detach();
  } else {
    page = await browser.newPage();
  }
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
    if (Date.now() > end)
      throw new Error(`no ${what} event; last events: ${JSON.stringify(session.events.slice(-5))}; last log lines: ${session.logs.slice(-5).join(' | ')}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

const gameTime = (session) => session.page.evaluate(() => (Module.crowdClock ? Module.crowdClock.t : 0));
async function waitGameTime(session, seconds) {
  await session.page.waitForFunction((s) => Module.crowdClock && Module.crowdClock.t >= s, { timeout: BOUND_MS, polling: 'raf' }, seconds);
}
// A record the browser reported written that holds at least the newest commit handed over when asked, as text. A
// playing game commits at every change, so it waits for that commit, not for a moment with none in flight (under
// load, fast play may leave none).
async function durableRecord(session) {
  await session.page.waitForFunction(() => Module.crowdStore.lastSeq > 0, { timeout: BOUND_MS, polling: 50 });
  const seq = await session.page.evaluate(() => Module.crowdStore.lastSeq);
  await session.page.waitForFunction((s) => Module.crowdStore.durableSeq >= s, { timeout: BOUND_MS, polling: 50 }, seq);
  return session.page.evaluate(() => Module.crowdStore.durableText);
}
const loadedRecord = (session) => session.page.evaluate(() => Module.crowdStore.loaded);
// The record IndexedDB holds now.
const storedRecord = (session) => session.page.evaluate(() => new Promise((resolve, reject) => {
  const get = Module.crowdStore.db.transaction('prefs', 'readonly').objectStore('prefs').get('state');
  get.onsuccess = () => resolve(get.result);
  get.onerror = reject;
}));
const noticeText = (session) => session.page.evaluate(() => {
  const notice = document.getElementById('notice');
  return notice && !notice.hidden ? notice.textContent : '';
});
async function waitNotice(session, pattern, what) {
  await session.page.waitForFunction((p) => {
    const notice = document.getElementById('notice');
    return notice && !notice.hidden && new RegExp(p).test(notice.textContent);
  }, { timeout: BOUND_MS, polling: 50 }, pattern.source);
  check(true, what);
}
function entries(record) {
  const r = JSON.parse(record);
  return { seq: r.seq, values: JSON.parse(r.entries) };
}
function keepsProgress(before, after, what) {
  const a = entries(before), b = entries(after);
  check(b.seq >= a.seq, `${what}: the store continues from commit ${b.seq} (${a.seq} was written)`);
  const value = (values, k) => (values[k] ? values[k].i ?? 0 : undefined);
  const lost = Object.keys(a.values).filter((k) => {
    const was = value(a.values, k), now = value(b.values, k);
    return (OPENED_KEY.test(k) && !(now >= was)) || (PRICE_KEY.test(k) && !(now <= was));
  });
  const unlocked = Object.keys(a.values).filter((k) => OPENED_KEY.test(k) && a.values[k].i > 0).length;
  check(lost.length === 0 && unlocked > 0, `${what}: ${unlocked} unlocks kept${lost.length ? '; lost ' + lost.join(', ') : ''}`);
}

// Writes the save's record (or deletes it: `text` null) from a page of the same site that runs no game, so no commit
// of a live game can replace it before the next load.
async function writeRecord(session, url, text) {
  await session.page.goto(url.replace(/[^/]*$/, '') + 'manifest.webmanifest');
  await session.page.evaluate((text) => new Promise((resolve, reject) => {
    const request = indexedDB.open('crowd-isles', 1);
    request.onerror = reject;
    request.onupgradeneeded = () => request.result.createObjectStore('prefs');
    request.onsuccess = () => {
      const tx = request.result.transaction('prefs', 'readwrite');
      if (text === null) tx.objectStore('prefs').delete('state');
      else tx.objectStore('prefs').put(text, 'state');
      tx.oncomplete = () => { request.result.close(); resolve(); };
      tx.onerror = reject;
    };
  }), text);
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

// A stored number past 32 bits reads as missing, as on the desktop, never wrapped (1e15 once loaded as 1,530,494,976);
// the rest of the record loads.
async function bigNumber(session, url) {
  const written = entries(await durableRecord(session));
  const text = JSON.stringify({ ...written.values, BigNumberTest: { i: 1e15 } });
  let check32 = 2166136261;  // FNV-1a, as the store checks its records
  for (const byte of Buffer.from(text, 'utf8')) check32 = Math.imul(check32 ^ byte, 16777619) >>> 0;
  await writeRecord(session, url, JSON.stringify({ format: 'crowd-isles-prefs', version: 1, seq: written.seq, check: check32, entries: text }));
  await open(session, url, '?autoplay=7&fast');
  check(!session.logs.some((l) => l.includes('could not be read')) &&
    session.logs.some((l) => l.includes('BigNumberTest = 1000000000000000 is out of range')),
    'a number past 32 bits: the record loads and the number is reported');
  await waitGameTime(session, 2);
  const next = entries(await durableRecord(session)).values.BigNumberTest;
  check(next === undefined, `a number past 32 bits reads as missing, not wrapped (${JSON.stringify(next)})`);
}

// Two tabs on one save: the second says the game is open elsewhere and starts nothing until the player presses
// "Play here"; then it plays on from what the first had written, and the first stops and saves nothing more.
async function twoTabs(session, url, withLocks) {
  const what = withLocks ? 'two tabs' : 'two tabs without the Web Locks API';
  const second = await tab(session.browser, true);
  try {
    if (!withLocks) {
      for (const s of [session, second])
        await s.page.evaluateOnNewDocument(() => { delete Navigator.prototype.locks; });
    }
    await writeRecord(session, url, null);
    await open(session, url, '?autoplay=9&fast');
    await waitEvent(session, (e) => e.ev === 'unlock', 'unlock');
    const written = await durableRecord(session);
    second.events.length = 0;
    await second.page.goto(url + '?autoplay=12&fast');
    if (withLocks) {
      await waitNotice(second, /open in another tab/, `${what}: the second tab says the game is open elsewhere`);
      check(!second.events.some((e) => e.ev === 'ready'), `${what}: the second tab starts no game before "Play here"`);
      await second.page.click('#notice-button');
    }
    await waitEvent(second, (e) => e.ev === 'ready', 'ready in the second tab');
    keepsProgress(written, await loadedRecord(second), `${what}: the second tab`);
    // The first tab finds out at once (the lock is taken) or at its next commit (the claim is newer).
    await waitNotice(session, /played in another tab/, `${what}: the first tab says it saves nothing more`);
    const firstSeq = await session.page.evaluate(() => Module.crowdStore.lastSeq);
    await waitGameTime(second, 3);
    await second.page.evaluate(() => Module.pauseMainLoop());
    const mine = await durableRecord(second);
    check((await storedRecord(second)) === mine,
      `${what}: the save holds the second tab's commit ${entries(mine).seq}, not the first tab's (${firstSeq})`);
  } finally {
    await second.page.close();
  }
}

// A full quota: the browser refuses every commit; the game shows its notice and plays on, and once there is room
// again one commit saves everything it kept meanwhile.
async function fullQuota(session, url) {
  await writeRecord(session, url, null);
  await open(session, url, '?autoplay=10&fast');
  await waitEvent(session, (e) => e.ev === 'unlock', 'unlock');
  await durableRecord(session);
  const cdp = await session.page.createCDPSession();
  const origin = new URL(url).origin;
  const from = session.events.length;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await waitEvent(session, (e) => e.ev === 'unsaved_notice' && e.shown, 'unsaved notice', from);
  check(session.logs.some((l) => l.includes('the browser refused commit')), 'a full quota: the refusal is logged and the notice shown');
  const atFull = await storedRecord(session);
  await waitGameTime(session, (await gameTime(session)) + 30);
  check((await storedRecord(session)) === atFull, 'a full quota: the game plays on, nothing is written meanwhile');
  const room = session.events.length;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await waitEvent(session, (e) => e.ev === 'unsaved_notice' && !e.shown, 'unsaved notice gone', room);
  await session.page.evaluate(() => Module.pauseMainLoop());
  const saved = await durableRecord(session);
  const before = entries(atFull).values, after = entries(saved).values;
  const changed = Object.keys(after).filter((k) => JSON.stringify(after[k]) !== JSON.stringify(before[k]));
  check((await storedRecord(session)) === saved && changed.length > 0,
    `a full quota: once there is room, commit ${entries(saved).seq} saves everything (${changed.length} values changed meanwhile)`);
  await open(session, url, '?seed=7');
  keepsProgress(saved, await loadedRecord(session), 'after a full quota');
  // Started while the quota is full: the save still loads (it cannot raise its claim), and plays on unsaved.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await open(session, url, '?autoplay=10&fast');
  keepsProgress(saved, await loadedRecord(session), 'started with a full quota');
  await waitEvent(session, (e) => e.ev === 'unsaved_notice' && e.shown, 'unsaved notice at start');
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await cdp.detach();
}

// Leaving the page while a commit waits behind one in flight: the waiting one is sent on the way out, and lands.
async function leaving(session, url) {
  await open(session, url, '?autoplay=11&fast');
  await waitGameTime(session, 5);
  await durableRecord(session);
  // Another page of the site keeps the store busy, so the game's commits queue behind its transaction.
  const blocker = await tab(session.browser, true);
  let left;
  try {
    await blocker.page.goto(url.replace(/[^/]*$/, '') + 'manifest.webmanifest');
    await blocker.page.evaluate(() => new Promise((resolve) => {
      indexedDB.open('crowd-isles', 1).onsuccess = (e) => {
        const prefs = e.target.result.transaction('prefs', 'readonly').objectStore('prefs');
        const spin = () => { if (!window.crowdRelease) prefs.get('owner').onsuccess = spin; };
        spin();
        resolve();
      };
    }));
    await session.page.waitForFunction(() => Module.crowdStore.waiting !== null && Module.crowdStore.inFlight > 0,
      { timeout: BOUND_MS, polling: 50 });
    left = await session.page.evaluate(() => ({ seq: Module.crowdStore.lastSeq, written: Module.crowdStore.durableSeq }));
    await session.page.goto('about:blank');
    await blocker.page.evaluate(() => { window.crowdRelease = true; });
  } finally {
    await blocker.page.close();
  }
  await open(session, url, '?seed=7');
  const loaded = entries(await loadedRecord(session)).seq;
  check(loaded >= left.seq, `leaving the page: commit ${left.seq} still waiting is saved (found ${loaded}, ${left.written} was written)`);
}

// An update on a host that lets browsers keep files for a day: the new build is fetched past that cache, offered
// as "a new version is ready", and runs whole after the reload; only its cache is left.
async function update(session) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'crowd-isles-site-'));
  fs.cpSync(site, folder, { recursive: true });
  const { server, url } = await serve(folder, ['--max-age', '86400']);
  try {
    await open(session, url, '?seed=7');
    await session.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: BOUND_MS, polling: 50 });
    await open(session, url, '?seed=7');
    // The next build: another page and worker (a worker's cache is named after its build's files).
    const html = path.join(folder, 'index.html'), worker = path.join(folder, 'sw.js');
    fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('<head>', '<head>\n<meta name="crowd-test-build" content="2">'));
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const CACHE = '([^']+)'/, "const CACHE = '$1-2'"));
    for (const f of [html, worker]) for (const suffix of ['.br', '.gz']) fs.rmSync(f + suffix, { force: true });
    await open(session, url, '?seed=7');
    await waitNotice(session, /new version is ready/, 'an update: "a new version is ready" is shown');
    const from = session.events.length;
    await session.page.click('#notice-button');
    await session.page.waitForFunction(() => document.querySelector('meta[name="crowd-test-build"]') !== null,
      { timeout: BOUND_MS, polling: 100 });
    await waitEvent(session, (e) => e.ev === 'ready', 'ready on the new build', from);
    const names = await session.page.evaluate(() => caches.keys());
    check(names.length === 1 && names[0].endsWith('-2'), `an update: the new build runs from its own cache (${names.join(', ')})`);
  } finally {
    server.kill();
    fs.rmSync(folder, { recursive: true, force: true });
  }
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
      const opened = Object.keys(values).filter((k) => OPENED_KEY.test(k) && values[k].i > 0);
      const prices = Object.keys(values).filter((k) => PRICE_KEY.test(k)).map((k) => `${k} costs ${values[k].i}`);
      return [...opened, ...prices].sort().join(', ');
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
    await writeRecord(session, url, '{"format":"crowd-isles-prefs","version":1,"seq":3,"check":1,"entries":"{}"}');
    await open(session, url, '?seed=7');
    check(session.logs.some((l) => l.includes('could not be read (damaged)')), 'a damaged record gives a notice');
    const keys = await session.page.evaluate(() => new Promise((resolve) => {
      const get = Module.crowdStore.db.transaction('prefs', 'readonly').objectStore('prefs').getAllKeys();
      get.onsuccess = () => resolve(get.result);
    }));
    check(keys.some((k) => String(k).startsWith('state.damaged-')), `the damaged record is kept aside (${keys.join(', ')})`);
    const unlocks = unlocksOf(await durableRecord(session));
    check(unlocks === freshUnlocks, `a new game starts (unlocked: ${unlocks || 'nothing'})`);

    await bigNumber(session, url);
    await twoTabs(session, url, true);
    await fullQuota(session, url);
    await leaving(session, url);
    await update(session);
    // Last: it takes the Web Locks API from this browser's pages.
    await twoTabs(session, url, false);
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
