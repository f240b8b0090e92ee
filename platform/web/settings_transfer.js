// Linked with --post-js: the page's two buttons that carry the settings file between browsers and
// the desktop. Export downloads the file the game writes, byte for byte; import checks a file with
// the game's own reading (Module._ruxo_web_check_settings) and only then puts it in the game's
// place and keeps it, or leaves everything as it was and says why.
(function () {
  var fileName = 'Ruxo!.ini';
  var path = RuxoStorage.folder + '/' + fileName;
  // One byte more than the largest file the game reads is enough to have it refused as too large.
  var largestRead = (1 << 20) + 1;
  var tools = document.getElementById('settings-file');
  if (!tools) return;
  var note = document.getElementById('settings-note');
  var message = document.getElementById('settings-message');
  var ok = document.getElementById('settings-ok');
  var chooser = document.getElementById('settings-chooser');

  function say(text) {
    message.textContent = text;
    note.classList.remove('quiet');
    ok.hidden = false;
  }

  function fileBytes() {
    return FS.analyzePath(path).exists ? FS.readFile(path) : null;
  }

  function exportFile() {
    if (RuxoStorage.busy()) {
      say('RUXO! is saving its settings. Try again in a moment.');
      return;
    }
    // The copy another tab of this page kept since is the one exported.
    RuxoStorage.refresh(path).then(function () {
      var bytes = fileBytes();
      if (!bytes) {
        say('There is no settings file to export yet.');
        return;
      }
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () {
        URL.revokeObjectURL(link.href);
      }, 10000);
      say(fileName + ' is downloaded.');
    });
  }

  function refusal(bytes) {
    var at = Module['_ruxo_web_settings_buffer'](bytes.length);
    HEAPU8.set(bytes, at);
    var answer = Module['_ruxo_web_check_settings']();
    return answer ? UTF8ToString(answer) : 'RUXO! cannot check settings files yet.';
  }

  function importFile(file) {
    if (RuxoStorage.busy()) {
      say('RUXO! is saving its settings. Try again in a moment.');
      return;
    }
    file.slice(0, largestRead).arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var why = refusal(bytes);
      if (why) {
        say(file.name + ' was not imported, and the settings are as they were. ' + why);
        return;
      }
      var old = fileBytes();
      FS.writeFile(path, bytes);
      return RuxoStorage.keep(path).then(function () {
        say(file.name + ' is imported. Game, Retrieve Config puts its settings in play now; ' +
            'RUXO! starts with them from now on.');
      }, function () {
        if (old) FS.writeFile(path, old);
        else FS.unlink(path);
        say(file.name + ' was not imported: this browser cannot keep it. The settings are as they were.');
      });
    }, function () {
      say(file.name + ' cannot be read, and the settings are as they were.');
    });
  }

  // The page's own keys: the game takes every other key from the window.
  ['keydown', 'keyup'].forEach(function (kind) {
    tools.addEventListener(kind, function (e) {
      e.stopPropagation();
    });
  });
  ok.addEventListener('click', function () {
    note.classList.add('quiet');
    ok.hidden = true;
    message.textContent = '';
  });
  document.getElementById('settings-export').addEventListener('click', exportFile);
  document.getElementById('settings-import').addEventListener('click', function () {
    chooser.value = '';
    chooser.click();
  });
  chooser.addEventListener('change', function () {
    if (chooser.files && chooser.files.length > 0) importFile(chooser.files[0]);
  });
  // Once the program runs, which checks what is imported.
  addOnPostRun(function () {
    tools.hidden = false;
  });
})();
