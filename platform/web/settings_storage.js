// Linked with --pre-js: the settings folder's files kept in the browser's IndexedDB, one record a
// file, and read in before the program starts. The rest of the page uses RuxoStorage:
//   RuxoStorage.folder       the folder in the program's file system whose files are kept;
//   RuxoStorage.refresh(path)  brings the kept copy of a file into the folder, true when done or
//                            when none is kept, false when one is kept but cannot be read;
//   RuxoStorage.keep(path)     stores the folder's file; fails when it is not stored;
//   RuxoStorage.busy()         true while either is under way;
//   RuxoStorage.takeReadIn(path) true, once, when the folder was read in so lately that a refresh
//                            of the file would bring nothing new (the program's first look at it).
// Each resolves or fails within a few seconds, whatever the storage does.
var RuxoStorage = (function () {
  // Where the settings code looks: $HOME/.config/ruxo, HOME being /home/web_user here. The
  // database, its store and its records are those the page's earlier storage layer (emscripten's
  // IDBFS) made, so that settings kept by an older page are found: the key is the file's path,
  // the value {timestamp, mode, contents}.
  var folder = '/home/web_user/.config/ruxo';
  var storeName = 'FILE_DATA';
  var waitLimit = 4000;
  var database = null; // the promise of the open database, made again after it closes
  // False when the folder could not be read in at the start: nothing is kept then, so that what
  // the storage holds is never written over unseen.
  var readable = true;
  // Keys of records that are no settings file (an older page's temporary files), removed by the
  // next keep.
  var leftovers = [];
  var waits = 0;
  // The read-in, started as soon as the page runs this, so that the storage is asked while the
  // program downloads and compiles.
  var reading = null;
  var readInFresh = false;

  // The file name of a record's key in the folder, or null for any other key.
  function fileName(key) {
    if (typeof key !== 'string' || key.indexOf(folder + '/') !== 0) return null;
    var name = key.substring(folder.length + 1);
    return name === '' || name.indexOf('/') >= 0 ? null : name;
  }

  // A record's bytes, or null when it holds none that can be read.
  function fileBytes(record) {
    var contents = record !== null && typeof record === 'object' ? record.contents : null;
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (ArrayBuffer.isView(contents)) {
      return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    }
    return null;
  }

  function openAt(version) {
    return new Promise(function (resolve, reject) {
      var settled = false;
      var timer = setTimeout(function () {
        settled = true;
        reject(new Error('the storage does not answer'));
      }, waitLimit);
      var request = version === undefined ? indexedDB.open(folder) : indexedDB.open(folder, version);
      request.onupgradeneeded = function () {
        var db = request.result;
        if (!db.objectStoreNames.contains(storeName)) db.createObjectStore(storeName);
      };
      request.onsuccess = function () {
        // Opened after the wait was given up: nobody will use it, and open it would hold up others.
        if (settled) {
          request.result.close();
          return;
        }
        settled = true;
        clearTimeout(timer);
        resolve(request.result);
      };
      request.onerror = function (event) {
        event.preventDefault();
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        reject(request.error);
      };
    });
  }

  function openDatabase() {
    if (database) return database;
    var opening = openAt(undefined).then(function (db) {
      if (db.objectStoreNames.contains(storeName)) return db;
      // A database of this name without the store, of whatever version: the store comes with
      // the next version.
      var version = db.version + 1;
      db.close();
      return openAt(version);
    }).then(function (db) {
      // Another page that needs a newer version gets it; this one opens the database again
      // when it next needs it. So too when the browser closes it (its data cleared).
      var forget = function () {
        if (database === opening) database = null;
      };
      db.onversionchange = function () {
        db.close();
        forget();
      };
      db.onclose = forget;
      return db;
    });
    opening.catch(function () {
      if (database === opening) database = null;
    });
    database = opening;
    return opening;
  }

  // Runs work(store) in one transaction, which it fills with requests; resolves with what the
  // function work returned gives once the transaction is complete, and fails when it fails, is
  // aborted (the storage full) or takes too long (it is aborted then).
  function transact(mode, work) {
    waits++;
    var done = openDatabase().then(function (db) {
      return new Promise(function (resolve, reject) {
        var transaction = db.transaction([storeName], mode, {durability: 'strict'});
        var timer = setTimeout(function () {
          reject(new Error('the storage does not answer'));
          try {
            transaction.abort();
          } catch (error) {}
        }, waitLimit);
        var result = null;
        transaction.oncomplete = function () {
          clearTimeout(timer);
          resolve(result ? result() : undefined);
        };
        transaction.onabort = function () {
          clearTimeout(timer);
          reject(transaction.error || new Error('the storage gave up'));
        };
        result = work(transaction.objectStore(storeName));
      });
    });
    var settle = function () {
      waits--;
    };
    done.then(settle, settle);
    return done;
  }

  // Every settings file kept, as [{name, bytes}]. A record that cannot be read is left out and
  // stays as it is.
  function readAll() {
    return transact('readonly', function (store) {
      var files = [];
      store.getAllKeys().onsuccess = function (event) {
        event.target.result.forEach(function (key) {
          var name = fileName(key);
          if (name === null) return;
          if (name.charAt(0) === '.') {
            leftovers.push(key);
            return;
          }
          var request = store.get(key);
          request.onsuccess = function () {
            var bytes = fileBytes(request.result);
            if (bytes) files.push({name: name, bytes: bytes});
          };
          // A record the browser cannot read back does not stop the others.
          request.onerror = function (error) {
            error.preventDefault();
            error.stopPropagation();
          };
        });
      };
      return function () {
        return files;
      };
    });
  }

  function refresh(path) {
    if (!readable || fileName(path) === null) return Promise.resolve(false);
    return transact('readonly', function (store) {
      var request = store.get(path);
      return function () {
        return request.result;
      };
    }).then(function (record) {
      if (record === undefined) return true;
      var bytes = fileBytes(record);
      if (bytes) FS.writeFile(path, bytes);
      return bytes !== null;
    }, function () {
      return false;
    });
  }

  function keep(path) {
    var name = fileName(path);
    if (!readable || name === null || name.charAt(0) === '.') {
      return Promise.reject(new Error('not a settings file that can be kept'));
    }
    var gone = leftovers.slice();
    return Promise.resolve().then(function () {
      var record = {timestamp: new Date(), mode: FS.stat(path).mode, contents: FS.readFile(path)};
      return transact('readwrite', function (store) {
        store.put(record, path);
        gone.forEach(function (key) {
          store.delete(key);
        });
      });
    }).then(function () {
      leftovers = leftovers.filter(function (key) {
        return gone.indexOf(key) < 0;
      });
    });
  }

  function startReading() {
    reading = readAll();
    // Looked at by readIn; until then a failure is not unhandled.
    reading.catch(function () {});
  }

  // Before the program starts, which waits for it: every file kept is put into the folder.
  function readIn() {
    FS.mkdirTree(folder);
    addRunDependency('settings');
    reading.then(function (files) {
      files.forEach(function (file) {
        FS.writeFile(folder + '/' + file.name, file.bytes);
      });
      readInFresh = true;
    }).catch(function (error) {
      readable = false;
      console.info('RUXO! cannot read its settings in this browser: ' + error);
    }).then(function () {
      removeRunDependency('settings');
    });
  }

  function takeReadIn(path) {
    var fresh = readInFresh && fileName(path) !== null;
    readInFresh = false;
    return fresh;
  }

  startReading();

  return {
    folder: folder,
    readIn: readIn,
    refresh: refresh,
    keep: keep,
    takeReadIn: takeReadIn,
    busy: function () {
      return waits > 0;
    }
  };
})();

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(RuxoStorage.readIn);
