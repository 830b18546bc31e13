// Starts hexpop in the page: makes sure it runs in one tab only, downloads the program, its
// packed files and the script that loads them at once and side by side (the program
// compiles while it streams), counts every byte on a loading bar, reads config.json beside
// the page when there is one, and hands the game its command line. The game's own runtime
// hooks are in runtime.js; window.hexpopPage tells a test (or a curious player) how the
// start went.
(function () {
  "use strict";
  // The game's data folder, kept in IndexedDB.
  var DataDir = "/saves";
  var ConfigFile = "/config.json";
  // Written by the build: its version (in every file's URL) and the files' sizes.
  var Build = window.hexpopBuild;
  var TabLock = "hexpop-game";

  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var fill = loading.querySelector(".fill");
  var status = loading.querySelector(".status");
  var message = document.getElementById("message");
  var notice = document.getElementById("notice");
  var page = (window.hexpopPage = { state: "loading", firstFrameMs: null, errors: [], notes: [] });

  function versioned(name) { return name + "?v=" + Build.version; }

  // The page's own words in the game's language: the game hands over its catalogue each
  // time it picks a language (useWords, text and translation by turns); until then, and for
  // a text it lacks, they are English.
  var Words = {};
  function _(text) { return Words[text] || text; }
  // Marks a text kept in English until shown (a notice).
  function N_(text) { return text; }
  function showWords() {
    document.querySelector("#upright .words").textContent = _("Turn your phone upright to play");
    document.querySelector("#upright .sideways").textContent = _("Play sideways");
    if (page.notes.length) notice.textContent = page.notes.map(function (note) {
      return _(note.text).replace("%s", note.detail);
    }).join(" ");
  }
  page.useWords = function (pairs) {
    Words = {};
    for (var i = 0; i + 1 < pairs.length; i += 2) Words[pairs[i]] = pairs[i + 1];
    showWords();
  };

  // Shows `text` in place of the game; `retry` offers a Retry button that loads the page anew.
  function fail(text, retry, state) {
    if (page.state === "failed" || page.state === "elsewhere") return;
    page.state = state || "failed";
    page.failure = text;
    loading.hidden = true;
    message.querySelector(".text").textContent = text;
    var button = message.querySelector(".retry");
    button.hidden = !retry;
    button.onclick = function () { location.reload(); };
    message.hidden = false;
  }

  // A short line at the bottom of the screen, for what the player should know but that
  // does not stop the game. Each text is shown once.
  // `detail` (what the browser said) fills the text's %s.
  page.note = function (text, detail) {
    if (page.notes.some(function (note) { return note.text === text; })) return;
    page.notes.push({ text: text, detail: detail || "" });
    showWords();
    notice.hidden = false;
  };
  showWords();

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("hexpop needs WebAssembly, which this browser does not offer or has switched off. " +
      "An up-to-date Chrome, Firefox, Safari or Edge runs it.");
    return;
  }

  var received = {};
  function showProgress() {
    var got = 0, all = 0;
    Object.keys(Build.sizes).forEach(function (name) {
      got += received[name] || 0;
      all += Build.sizes[name];
    });
    fill.style.width = Math.min(100, Math.round((100 * got) / all)) + "%";
    status.textContent = "Loading… " + (got / 1048576).toFixed(1) + " of " + (all / 1048576).toFixed(1) + " MB";
  }

  // Fetches one of the build's files as a stream whose bytes are counted on the bar, as
  // they arrive decoded (a compressing server sends fewer, the bar counts the same).
  function download(name) {
    return fetch(versioned(name)).then(function (response) {
      if (!response.ok) throw new Error(name + ": HTTP " + response.status);
      if (!response.body) {
        return response.arrayBuffer().then(function (bytes) {
          received[name] = bytes.byteLength;
          showProgress();
          return new Response(bytes);
        });
      }
      var reader = response.body.getReader();
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              controller.close();
              return;
            }
            received[name] = (received[name] || 0) + chunk.value.length;
            showProgress();
            controller.enqueue(chunk.value);
          });
        },
      });
      return new Response(counted, { headers: { "Content-Type": response.headers.get("Content-Type") || "" } });
    });
  }

  // The program, compiled as it streams in where the browser can; from a whole buffer
  // otherwise (an old browser, or a server that names the file's type wrongly).
  function compileProgram() {
    return download("hexpop.wasm").then(function (response) {
      var fallback = response.clone();
      var streamed = typeof WebAssembly.compileStreaming === "function" &&
        /^application\/wasm\b/.test(response.headers.get("Content-Type"))
        ? WebAssembly.compileStreaming(new Response(response.body, { headers: { "Content-Type": "application/wasm" } }))
        : Promise.reject(new Error("no streaming compile"));
      return streamed.catch(function () {
        return fallback.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
      });
    });
  }

  // The configuration beside the page, as text; null when there is none, or when it is
  // not JSON at all (empty, or a web page a server sends for a missing file): the game then
  // starts on its defaults and the console says why.
  function readConfig() {
    return fetch("config.json", { cache: "no-cache" })
      .then(function (response) { return response.ok ? response.text() : null; })
      .catch(function () { return null; })
      .then(function (text) {
        if (text === null) return null;
        try {
          JSON.parse(text);
          return text;
        } catch (error) {
          console.warn("hexpop: config.json beside the page is not JSON (" + error.message + "); starting on the defaults");
          return null;
        }
      });
  }

  // Whether the browser draws with WebGL, asked of the game's own canvas with the
  // attributes SDL asks for: the context made here is the one the game then draws with,
  // so its costly start (most of a second on a slow phone) is paid once.
  function probeWebGL() {
    if (!window.WebGLRenderingContext) return false;
    return !!canvas.getContext("webgl", { alpha: false, depth: true, stencil: false, antialias: false });
  }

  // Runs `start` while this tab holds the game's lock: two tabs writing one store would
  // undo each other's saves. A second tab of the game is told the game is open elsewhere,
  // and starts anew once the first one closes. Without Web Locks (an old browser) the game
  // starts as it is.
  function holdTabLock(start) {
    if (!navigator.locks || typeof navigator.locks.request !== "function") {
      start();
      return;
    }
    var forever = new Promise(function () {});
    navigator.locks.request(TabLock, { ifAvailable: true }, function (lock) {
      if (lock) {
        start();
        return forever;
      }
      fail("hexpop is already open in another tab or window. It starts here once that one is closed.", false,
        "elsewhere");
      navigator.locks.request(TabLock, function () {
        location.reload();
        return forever;
      });
    });
  }

  function registerWorker() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("hexpop: no offline play: " + error.message);
    });
  }

  var args = ["--data-dir", DataDir];
  // ?trace writes the game's event trace to the browser's console, one JSON line per event.
  if (new URLSearchParams(location.search).has("trace")) args.push("--trace", "/dev/stdout");

  // Everything is asked for at once; the lock is waited for before the game runs.
  var program = compileProgram();
  var loader = download("hexpop.js").then(function (response) { return response.text(); });
  var data = download("hexpop.data").then(function (response) { return response.arrayBuffer(); });
  var config = readConfig();
  var locked = new Promise(function (resolve) { holdTabLock(resolve); });

  Promise.all([loader, data, config, locked]).then(function (loaded) {
    var script = loaded[0], packed = loaded[1], configText = loaded[2];
    if (configText !== null) args.push("--config", ConfigFile);
    status.textContent = "Starting…";
    // Asked only now: early in a page's life the first context waits on the browser's GPU
    // side for most of a second, blocking the downloads' counting and so their compiling.
    var webgl = (page.webgl = probeWebGL());
    if (!webgl) page.note(N_("WebGL is unavailable here, so the game draws in software and may run slower."));
    window.Module = {
      canvas: canvas,
      arguments: args,
      instantiateWasm: function (imports, receive) {
        program.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
        }).catch(function (error) { fail("hexpop could not be loaded: " + error.message, true); });
        return {};
      },
      getPreloadedPackage: function () { return packed; },
      hexpopDataDir: DataDir,
      hexpopSoftware: !webgl,
      preRun: [function () { if (configText !== null) FS.writeFile(ConfigFile, configText); }],
      print: function (text) { console.log(text); },
      printErr: function (text) {
        page.errors.push(text);
        console.warn(text);
      },
      // Called by the game's frame loop once its first frame is on the screen.
      hexpopFirstFrame: function () {
        page.state = "running";
        page.firstFrameMs = performance.now();
        loading.hidden = true;
        document.body.classList.add("running");
        canvas.focus();
        checkSideways();
        registerWorker();
      },
      // Called by the game's frame loop when the player has quit.
      hexpopEnded: function () {
        page.state = "ended";
        Module.hexpopStore.persist();
        fail(_("Thanks for playing hexpop."), true, "ended");
        message.querySelector(".retry").textContent = _("Play again");
      },
      // Called by the game's frame loop when an error ends the game.
      hexpopStopped: function (why) { fail("hexpop stopped: " + why, true); },
      postRun: [function () {
        if (!Module.hexpopLooping)
          fail("hexpop could not start: " + (page.errors[page.errors.length - 1] || "it stopped at once"), true);
      }],
      onAbort: function (what) { fail("hexpop stopped: " + what, true); },
    };
    var element = document.createElement("script");
    element.src = URL.createObjectURL(new Blob([script], { type: "text/javascript" }));
    element.onerror = function () { fail("hexpop.js could not be run", true); };
    document.body.appendChild(element);
  }).catch(function (error) {
    fail("hexpop could not be loaded: " + error.message, true);
  });

  // A phone held sideways shows the prompt to turn it over the game, and the level
  // pauses under it as when the player looks away; "Play sideways" keeps the small game.
  var sideways = window.matchMedia("(orientation: landscape) and (pointer: coarse) and (max-height: 540px)");
  function checkSideways() {
    page.sideways = sideways.matches && !document.body.classList.contains("sideways");
    if (page.sideways && page.state === "running") window.dispatchEvent(new FocusEvent("blur"));
  }
  if (sideways.addEventListener) sideways.addEventListener("change", checkSideways);
  document.querySelector("#upright .sideways").addEventListener("click", function () {
    document.body.classList.add("sideways");
    checkSideways();
  });
})();
