// The browser test: headless Chromium on a phone-sized landscape page with a
// touch screen loads the WebAssembly build, sees the lobby drawn, taps the
// Tiến lên tile, a bet and Play, lets the automatic player take the person's
// seat for one whole game, reloads and finds the purse kept.
// Usage: node scripts/web_test.mjs URL SHOT_DIR   (NODE_PATH holds playwright-core)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [url, shots] = process.argv.slice(2);
const PURSE = 'key_tien_nguoi_choi_moi';
const settings = JSON.parse(readFileSync(new URL('../assets/settings.json', import.meta.url), 'utf8'));
// The remote settings document, served in place of the real site (which
// allows the page to read it: CORS); counts the downloads.
let remoteDownloads = 0;
const serveRemoteSettings = (context) => context.route(settings.remote_settings, (r) => {
  ++remoteDownloads;
  return r.fulfill({ contentType: 'application/json', headers: { 'Access-Control-Allow-Origin': '*' }, body: '{}' });
});
const lang = (code) => JSON.parse(readFileSync(new URL(`../assets/lang/${code}.json`, import.meta.url), 'utf8'));

function fail(why) {
  throw new Error(why);
}
function step(what) {
  console.log('web test: ' + what);
}

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-quic'],
});
let code = 0;
try {
  // a phone held sideways, two pixels to a point
  const context = await browser.newContext({
    viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  await serveRemoteSettings(context);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    // the program's own error lines start with "E "
    if (m.type() === 'error' || /^E /.test(m.text())) errors.push(m.text());
    else if (/renderer |atlas: /.test(m.text())) step('page: ' + m.text().trim());
  });

  const callOn = (pg, fn, ...args) => pg.evaluate(([fn, args]) => {
    const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
    const ret = fn === 'vn_test_speed' ? null : /_(scene|node|store|toast)$/.test(fn) ? 'string' : 'number';
    return Module.ccall(fn, ret, types, args);
  }, [fn, args]);
  const call = (fn, ...args) => callOn(page, fn, ...args);

  async function load(what) {
    const t0 = Date.now();
    await page.waitForFunction(() => window.Module && Module.vnFirstFrameMs > 0, null, { timeout: 30000 });
    const ms = await page.evaluate(() => Module.vnFirstFrameMs);
    step(`${what}: first lobby frame ${Math.round(ms)} ms after the page began loading (waited ${Date.now() - t0} ms)`);
    if ((await call('vn_test_scene')) !== 'SanhCho') fail('the first scene is not the lobby');
    return ms;
  }

  // Taps the named button where the game draws it; waits until it is shown.
  async function tap(name, pg = page) {
    let at = '';
    for (let i = 0; i < 200 && !at; ++i) {
      at = await callOn(pg, 'vn_test_node', name);
      if (!at) await pg.waitForTimeout(50);
    }
    if (!at) fail(`the button ${name} is not shown (scene ${await callOn(pg, 'vn_test_scene')})`);
    const [fx, fy] = at.split(' ').map(Number);
    const box = await pg.locator('#canvas').boundingBox();
    await pg.touchscreen.tap(box.x + fx * box.width, box.y + fy * box.height);
    step(`tapped ${name}`);
    await pg.waitForTimeout(300);  // the button's press animation
  }

  async function waitFor(what, fn, timeoutMs) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      if (await fn()) return;
      await page.waitForTimeout(100);
    }
    fail('timed out waiting for ' + what);
  }

  await page.goto(url);
  const startMs = await load('first load');

  // the lobby is drawn: the screenshot has many colours, not one blank fill
  const png = await page.screenshot({ path: `${shots}/lobby.png` });
  const colours = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
  step(`lobby screenshot: ${colours} colours`);
  if (colours < 50) fail(`the lobby looks blank (${colours} colours)`);

  // a phone's browser holds sound back until the first touch (SDL resumes it
  // then); headless Chromium lets it run at once, so only "running after" is checked
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const audioBefore = await audio();
  await waitFor('the remote settings downloaded', async () => remoteDownloads > 0, 10000);
  step(`the remote settings were downloaded (${remoteDownloads} time(s))`);
  const purseBefore = await call('vn_test_store', PURSE);
  await tap('btTienLen');
  await waitFor('the sound to start', async () => (await audio()) === 'running', 5000);
  step(`sound: ${audioBefore} before the first tap, running after it`);
  await tap('C100');
  await tap('btChoi');
  await waitFor('the Tiến lên table', async () => (await call('vn_test_scene')) === 'TienLenMienNam', 10000);
  const fps = await page.evaluate(() => new Promise((done) => {
    let n = 0;
    const t0 = performance.now();
    const tick = () => (performance.now() - t0 < 1000 ? (++n, requestAnimationFrame(tick)) : done(n));
    requestAnimationFrame(tick);
  }));
  step(`the table draws ${fps} frames a second`);
  // the rating button opens the store page in a new tab
  const storePage = settings.store_page;
  await context.route(storePage, (r) => r.fulfill({ contentType: 'text/html', body: 'store page' }));
  const [tab] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }), tap('btDanhGia')]);
  await tab.waitForLoadState();
  step(`the rating button opened ${tab.url()}`);
  if (tab.url() !== storePage) fail(`the store page ${storePage} was not opened`);
  await tab.close();
  await page.bringToFront();
  await waitFor('the automatic player', async () => (await call('vn_test_autoplay')) === 1, 10000);
  await call('vn_test_speed', 20);
  const t0 = Date.now();
  await waitFor('the end of the game', async () => (await call('vn_test_game_over')) === 1, 180000);
  await call('vn_test_speed', 1);
  await page.screenshot({ path: `${shots}/game-end.png` });
  const purse = await call('vn_test_store', PURSE);
  step(`one game played in ${((Date.now() - t0) / 1000).toFixed(1)} s; purse ${purseBefore || '(none)'} -> ${purse}`);
  if (!/^-?\d+$/.test(purse)) fail('no purse stored after the game');
  if (purse === purseBefore) fail('the purse did not change in a whole game');
  await waitFor('the profile saved to IndexedDB', () => page.evaluate(() => Module.vnProfileSynced()), 10000);

  await page.reload();
  await load('after a reload');
  const kept = await call('vn_test_store', PURSE);
  step(`after the reload the purse is ${kept}`);
  if (kept !== purse) fail(`the purse was not kept: ${kept} after the reload, ${purse} before`);

  // held upright, the page asks for the phone to be turned, in the browser's language
  const shownHint = (p) => p.evaluate(() => {
    const e = document.getElementById('turn');
    return getComputedStyle(e).display !== 'none' ? e.textContent : '';
  });
  if (await shownHint(page)) fail('the portrait hint is shown in landscape');
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForTimeout(300);
  const hint = await shownHint(page);
  await page.screenshot({ path: `${shots}/portrait.png` });
  step(`portrait hint: "${hint}"`);
  if (hint !== lang('en').Web_XoayNgang) fail('no English hint to turn the phone in portrait');
  if (errors.length) fail('errors on the page:\n  ' + errors.join('\n  '));

  const vi = await browser.newContext({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true, locale: 'vi-VN',
  });
  await serveRemoteSettings(vi);
  const viPage = await vi.newPage();
  await viPage.goto(url);
  await viPage.waitForFunction(() => window.Module && Module.vnFirstFrameMs > 0, null, { timeout: 30000 });
  const viHint = await shownHint(viPage);
  step(`portrait hint in Vietnamese: "${viHint}"`);
  if (viHint !== lang('vi').Web_XoayNgang) fail('no Vietnamese hint to turn the phone in portrait');
  await viPage.setViewportSize({ width: 915, height: 412 });
  await viPage.waitForTimeout(500);
  if (await shownHint(viPage)) fail('the portrait hint stays in landscape');
  await viPage.screenshot({ path: `${shots}/lobby-vi.png` });

  // a browser that keeps no site data: the game runs, and the lobby says progress is not saved
  const bare = await browser.newContext({ viewport: { width: 915, height: 412 }, isMobile: true, hasTouch: true });
  await bare.addInitScript(() => { delete window.indexedDB; });
  await serveRemoteSettings(bare);
  const barePage = await bare.newPage();
  await barePage.goto(url);
  await barePage.waitForFunction(() => window.Module && Module.vnFirstFrameMs > 0, null, { timeout: 30000 });
  const toast = await callOn(barePage, 'vn_test_toast');
  step(`without browser storage the lobby says: "${toast}"`);
  if (toast !== lang('en').ThongBao_KhongLuuDuoc) fail('no word that the progress cannot be saved');

  // Exit, pressed twice: the page says the game has ended
  await tap('btThoat', viPage);
  await tap('btThoat', viPage);
  const ended = await viPage.evaluate(() => {
    const e = document.getElementById('ended');
    return getComputedStyle(e).display !== 'none' ? e.textContent : '';
  });
  step(`after Exit: "${ended}"`);
  if (ended !== lang('vi').Web_DaThoat) fail('the page does not say the game has ended');
  step(`passed (start to the first lobby frame: ${Math.round(startMs)} ms)`);
} catch (e) {
  console.error('web test: FAILED: ' + (e && e.message ? e.message : e));
  code = 1;
} finally {
  await browser.close();
}
process.exit(code);
