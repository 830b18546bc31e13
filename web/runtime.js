// The page's side of the runtime, run before the game starts (linked in with --pre-js).
//
// Saves: the game's data folder (its settings store, log and device identifier) is an
// IndexedDB-backed folder. It is read from IndexedDB before main starts, and copied back
// after every commit of the settings store (Module.hexpopStore.persist) and when the page
// is hidden. Copies never overlap: a request during a copy runs one more afterwards.
//
// Drawing: when the page found no WebGL (Module.hexpopSoftware), SDL draws in software, at
// one pixel per CSS pixel.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = Module.hexpopDataDir;
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency("hexpop-saves");
  FS.syncfs(true, function (error) {
    if (error) console.warn("hexpop: saved games could not be read from the browser's storage: " + error);
    removeRunDependency("hexpop-saves");
  });
  if (Module.hexpopSoftware) {
    ENV.SDL_RENDER_DRIVER = "software";
    // SDL's software frame fills the canvas one pixel per CSS pixel only.
    ENV.SDL_VIDEO_HIGHDPI_DISABLED = "1";
  }
});

Module.hexpopStore = (function () {
  var copying = false;
  var again = false;
  var waiting = [];
  function copy() {
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn("hexpop: saved games could not be written to the browser's storage: " + error);
      copying = false;
      if (again) {
        again = false;
        copy();
        return;
      }
      var done = waiting;
      waiting = [];
      done.forEach(function (resolve) { resolve(); });
    });
  }
  return {
    persist: function () {
      if (copying) again = true;
      else copy();
    },
    // Resolves once every copy asked for so far has reached IndexedDB.
    settled: function () {
      if (!copying) return Promise.resolve();
      return new Promise(function (resolve) { waiting.push(resolve); });
    },
  };
})();

document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden" && Module.calledRun) Module.hexpopStore.persist();
});
