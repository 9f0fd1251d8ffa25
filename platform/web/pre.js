// Runs before the program: the profile folder /profile is mounted on
// IndexedDB and filled from it, and the program starts only once that is done.
// Module.vnSyncProfile() copies the folder back (the store calls it after each
// committed write, and the page when it is hidden or left); Module.vnProfileSynced()
// tells whether every write asked for has reached IndexedDB.
// Module.vnProfileFailed is set when the browser's storage cannot be used:
// the profile then lives in memory for the visit, and the lobby says so.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // a phone's screen has many pixels: WebGL draws them, where SDL's own
  // drawing would copy the whole canvas on every frame
  ENV.VN_RENDERER = 'accelerated';
  FS.mkdir('/profile');
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) throw 'no IndexedDB';
    FS.mount(IDBFS, {}, '/profile');
  } catch (e) {
    console.warn('vncards: no browser storage, the profile is kept for this visit only: ' + e);
    Module.vnProfileFailed = true;
    return;
  }
  addRunDependency('vn-profile');
  FS.syncfs(true, function (err) {
    if (err) {
      console.warn('vncards: the saved profile could not be read: ' + err);
      Module.vnProfileFailed = true;
    }
    removeRunDependency('vn-profile');
  });
});

(function () {
  let running = false, again = false;
  Module.vnSyncProfile = function () {
    if (Module.vnProfileFailed) return;
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) {
        console.warn('vncards: the profile could not be saved: ' + err);
        Module.vnProfileFailed = true;
      }
      if (again) { again = false; Module.vnSyncProfile(); }
    });
  };
  Module.vnProfileSynced = function () { return !running && !again; };
  const hidden = function () { if (Module.calledRun) Module.vnSyncProfile(); };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
})();
