// The page's side of playing offline: it registers the service worker (offline_worker.js) that
// keeps this version's files, and when a new version has been fetched it says so and reloads
// only when the player asks for it, the new worker then serving every file of the new version.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator)) return;
  var reloading = false;

  function offer(registration) {
    var notice = document.getElementById('update');
    notice.hidden = false;
    document.getElementById('update-reload').onclick = function () {
      var waiting = registration.waiting;
      if (!waiting) return;
      reloading = true;
      waiting.postMessage('take-new-version');
    };
    document.getElementById('update-later').onclick = function () {
      notice.hidden = true;
    };
  }

  // A worker that has finished installing while another serves this page holds a new version.
  function watch(registration) {
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration);
    registration.addEventListener('updatefound', function () {
      var installing = registration.installing;
      if (!installing) return;
      installing.addEventListener('statechange', function () {
        if (installing.state === 'installed' && navigator.serviceWorker.controller) offer(registration);
      });
    });
  }

  // The page's own keys: the game takes every other key from the window.
  ['keydown', 'keyup'].forEach(function (kind) {
    document.getElementById('update').addEventListener(kind, function (e) {
      e.stopPropagation();
    });
  });
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (reloading) location.reload();
  });
  // After the game's own files, so that the worker's downloads do not hold up the first start.
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('offline_worker.js', {updateViaCache: 'none'}).then(watch, function (error) {
      console.info('RUXO! cannot be kept for offline play here: ' + error);
    });
  });
})();
