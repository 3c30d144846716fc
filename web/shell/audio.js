// Browsers let a page's sound start only from a touch, click or key. SDL's browser audio hands its context here
// (this emscripten lacks the helper), and it is resumed on the first such input.
var autoResumeAudioContext = (context) => {
  const resume = () => {
    if (context.state === 'suspended') context.resume();
    if (context.state !== 'suspended')
      for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown']) document.removeEventListener(type, resume, true);
  };
  for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown']) document.addEventListener(type, resume, true);
};

// SDL's browser audio calls its mixing callback through dynCall, which this emscripten leaves out of the page.
var dynCall = (signature, pointer, args) => wasmTable.get(pointer).apply(null, args);
