// Runs before the program: the profile folder /profile is mounted on
// IndexedDB and filled from it, and the program starts only once that is done.
// Module.vnSyncProfile() copies the folder back (the store calls it after each
// committed write, and the page when it is hidden); Module.vnProfileSynced()
// tells whether every write asked for has reached IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('vn-profile');
  FS.syncfs(true, function (err) {
    if (err) console.error('vncards: the saved profile could not be read: ' + err);
    removeRunDependency('vn-profile');
  });
});

(function () {
  let running = false, again = false;
  Module.vnSyncProfile = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('vncards: the profile could not be saved: ' + err);
      if (again) { again = false; Module.vnSyncProfile(); }
    });
  };
  Module.vnProfileSynced = function () { return !running && !again; };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) Module.vnSyncProfile();
  });
})();
