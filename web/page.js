// Starts hexpop in the page: checks for WebAssembly and WebGL, downloads the program and
// its packed files behind a progress bar, reads config.json beside the page when there is
// one, and hands the game its command line. The game's own runtime hooks are in
// runtime.js; window.hexpopPage tells a test (or a curious player) how the start went.
(function () {
  "use strict";
  // The game's data folder, kept in IndexedDB.
  var DataDir = "/saves";
  var ConfigFile = "/config.json";
  var Files = ["hexpop.wasm", "hexpop.data"];

  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var fill = loading.querySelector(".fill");
  var status = loading.querySelector(".status");
  var message = document.getElementById("message");
  var notice = document.getElementById("notice");
  var page = (window.hexpopPage = { state: "loading", firstFrameMs: null, errors: [] });

  function fail(text) {
    page.state = "failed";
    page.failure = text;
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("hexpop needs WebAssembly, which this browser does not offer or has switched off. " +
      "An up-to-date Chrome, Firefox, Safari or Edge runs it.");
    return;
  }
  var probe = document.createElement("canvas");
  var webgl = !!(window.WebGLRenderingContext && (probe.getContext("webgl") || probe.getContext("experimental-webgl")));
  page.webgl = webgl;
  if (!webgl) {
    notice.textContent = "WebGL is unavailable here, so the game draws in software and may run slower.";
    notice.hidden = false;
  }

  // Downloads one file into an ArrayBuffer, telling `progress` its bytes so far and in all.
  function download(name, progress) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ": HTTP " + response.status);
      var total = Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !total) return response.arrayBuffer();
      var reader = response.body.getReader();
      var parts = [];
      var received = 0;
      function next() {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            var whole = new Uint8Array(received);
            var at = 0;
            parts.forEach(function (part) { whole.set(part, at); at += part.length; });
            return whole.buffer;
          }
          parts.push(chunk.value);
          received += chunk.value.length;
          progress(received, total);
          return next();
        });
      }
      return next();
    });
  }

  // The configuration beside the page, as text; null when there is none.
  function readConfig() {
    return fetch("config.json", { cache: "no-cache" })
      .then(function (response) { return response.ok ? response.text() : null; })
      .catch(function () { return null; });
  }

  var sizes = {};
  function showProgress(name, received, total) {
    sizes[name] = { received: received, total: total };
    var got = 0, all = 0;
    Object.keys(sizes).forEach(function (k) { got += sizes[k].received; all += sizes[k].total; });
    // A server that compresses on the way announces fewer bytes than arrive.
    fill.style.width = all ? Math.min(100, Math.round((100 * got) / all)) + "%" : "0";
    status.textContent = "Loading… " + (got / 1048576).toFixed(1) + " of " + (all / 1048576).toFixed(1) + " MB";
  }

  var args = ["--data-dir", DataDir];
  // ?trace writes the game's event trace to the browser's console, one JSON line per event.
  if (new URLSearchParams(location.search).has("trace")) args.push("--trace", "/dev/stdout");

  Promise.all(Files.map(function (name) {
    return download(name, function (received, total) { showProgress(name, received, total); });
  }).concat([readConfig()])).then(function (loaded) {
    var config = loaded[2];
    if (config !== null) args.push("--config", ConfigFile);
    status.textContent = "Starting…";
    window.Module = {
      canvas: canvas,
      arguments: args,
      wasmBinary: loaded[0],
      getPreloadedPackage: function () { return loaded[1]; },
      hexpopDataDir: DataDir,
      hexpopSoftware: !webgl,
      preRun: [function () { if (config !== null) FS.writeFile(ConfigFile, config); }],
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
        canvas.focus();
      },
      // Called by the game's frame loop when the player has quit.
      hexpopEnded: function () {
        page.state = "ended";
        Module.hexpopStore.persist();
        message.textContent = "Thanks for playing hexpop. Reload the page to play again.";
        message.hidden = false;
      },
      // Called by the game's frame loop when an error ends the game.
      hexpopStopped: function (why) { fail("hexpop stopped: " + why); },
      postRun: [function () {
        if (!Module.hexpopLooping)
          fail("hexpop could not start: " + (page.errors[page.errors.length - 1] || "it stopped at once"));
      }],
      onAbort: function (what) { fail("hexpop stopped: " + what); },
    };
    var script = document.createElement("script");
    script.src = "hexpop.js";
    script.onerror = function () { fail("hexpop.js could not be loaded"); };
    document.body.appendChild(script);
  }).catch(function (error) {
    fail("hexpop could not be loaded: " + error.message);
  });
})();
