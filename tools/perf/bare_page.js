// Linked with --js-library into the bare module of tools/perf/bare_page.cpp: its one picture put
// into the page's canvas.
mergeInto(LibraryManager.library, {
  bare_page_present: function (rgba, width, height) {
    var bytes = HEAPU8.slice(rgba, rgba + width * height * 4);
    var image = new ImageData(new Uint8ClampedArray(bytes.buffer), width, height);
    document.getElementById('screen').getContext('2d').putImageData(image, 0, 0);
  }
});
