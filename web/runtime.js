// The page's side of the runtime, run before the game starts (linked in with --pre-js).
//
// Saves: the game's data folder (its settings store, log and device identifier) is an
// IndexedDB-backed folder. It is read from IndexedDB before main starts, and copied back
// after every commit of the settings store (Module.hexpopStore.persist) and when the page
// is hidden. Copies never overlap: a request during a copy runs one more afterwards. Where
// IndexedDB is missing or refuses to be read, the folder lives in memory: the game plays,
// the player is told progress will not be kept, and nothing is ever copied back, so what
// an earlier visit saved is not overwritten by an empty store. A copy that fails is told
// once.
//
// Sound: browsers start the audio context suspended until the player does something; it
// is resumed at every press, tap or key until it runs, suspended while the page is hidden
// and resumed on return.
//
// Drawing: when the page found no WebGL (Module.hexpopSoftware), SDL draws in software, at
// one pixel per CSS pixel.
// A notice for the player (page.js shows it in the game's language); marked with N_ so the
// catalogues carry it. `detail` fills its %s.
var N_ = function (text) { return text; };
var hexpopNote = function (text, detail) {
  console.warn("hexpop: " + text.replace("%s", detail || ""));
  if (window.hexpopPage && window.hexpopPage.note) window.hexpopPage.note(text, detail);
};

Module.hexpopSavesKept = false;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = Module.hexpopDataDir;
  FS.mkdirTree(dir);
  var lost = function (why) {
    console.warn("hexpop: saved games could not be read from the browser's storage: " + why);
    hexpopNote(N_("This browser keeps no saved games here, so progress will not be kept."));
  };
  if (typeof indexedDB === "undefined" || !indexedDB) {
    lost("no IndexedDB");
  } else {
    try {
      FS.mount(IDBFS, {}, dir);
      addRunDependency("hexpop-saves");
      FS.syncfs(true, function (error) {
        if (error) {
          lost(error);
          // What the store holds stays unread, and so unwritten; play goes on in memory.
          FS.unmount(dir);
          FS.mkdirTree(dir);
        } else {
          Module.hexpopSavesKept = true;
        }
        removeRunDependency("hexpop-saves");
      });
    } catch (error) {
      lost(error);
    }
  }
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
      if (error) hexpopNote(N_("Progress could not be saved in this browser (%s)."), String(error));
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
      if (!Module.hexpopSavesKept) return;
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

Module.hexpopAudio = (function () {
  function context() { return Module.SDL2 && Module.SDL2.audioContext; }
  function resume() {
    var audio = context();
    if (audio && audio.state === "suspended" && document.visibilityState !== "hidden") audio.resume();
  }
  // Activation comes with the release of a press (a tap's touchend), so every kind of
  // gesture is listened to; the context's state makes the later ones cost nothing.
  ["pointerup", "touchend", "click", "keydown", "mousedown", "touchstart"].forEach(function (kind) {
    window.addEventListener(kind, resume, { capture: true, passive: true });
  });
  document.addEventListener("visibilitychange", function () {
    var audio = context();
    if (!audio) return;
    if (document.visibilityState === "hidden") {
      if (audio.state === "running") audio.suspend();
    } else {
      resume();
    }
  });
  return { state: function () { var audio = context(); return audio ? audio.state : "none"; } };
})();

document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden" && Module.calledRun) Module.hexpopStore.persist();
});
