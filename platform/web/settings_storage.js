// Linked with --pre-js: the settings directory lives in the browser's IndexedDB, read in before
// the program starts; web_backend.js writes it back after every change.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // Where the settings code looks: $HOME/.config/ruxo, HOME being /home/web_user here.
  var directory = '/home/web_user/.config/ruxo';
  FS.mkdirTree(directory);
  FS.mount(IDBFS, {}, directory);
  addRunDependency('settings');
  FS.syncfs(true, function (error) {
    if (error) console.warn('RUXO! cannot read its settings in this browser; it starts afresh.');
    removeRunDependency('settings');
  });
});
