// The few WASI calls the C and C++ libraries make: standard output and
// error as console lines, clocks, random bytes, an empty environment and
// no files (the engine reads content through the page's own imports).
const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_NOENT = 44;
const ERRNO_NOSYS = 52;

export class ProcessExit extends Error {
  constructor(code) {
    super(`the program exited with code ${code}`);
    this.code = code;
  }
}

export function makeWasi(getMemory, { onLine = (stream, line) => console.log(line) } = {}) {
  const pending = { 1: '', 2: '' };
  const decoder = new TextDecoder();
  const view = () => new DataView(getMemory().buffer);
  const bytes = () => new Uint8Array(getMemory().buffer);

  function write(fd, iovs, iovsLen, writtenOut) {
    if (fd !== 1 && fd !== 2) return ERRNO_BADF;
    const dv = view();
    let written = 0;
    let text = '';
    for (let i = 0; i < iovsLen; ++i) {
      const base = dv.getUint32(iovs + i * 8, true);
      const length = dv.getUint32(iovs + i * 8 + 4, true);
      text += decoder.decode(bytes().subarray(base, base + length), { stream: true });
      written += length;
    }
    const lines = (pending[fd] + text).split('\n');
    pending[fd] = lines.pop();
    for (const line of lines) onLine(fd, line);
    dv.setUint32(writtenOut, written, true);
    return ERRNO_SUCCESS;
  }

  function sizes(countOut, bufferSizeOut) {
    const dv = view();
    dv.setUint32(countOut, 0, true);
    dv.setUint32(bufferSizeOut, 0, true);
    return ERRNO_SUCCESS;
  }

  return {
    args_sizes_get: sizes,
    args_get: () => ERRNO_SUCCESS,
    environ_sizes_get: sizes,
    environ_get: () => ERRNO_SUCCESS,
    clock_res_get: (id, out) => {
      view().setBigUint64(out, 1000n, true);
      return ERRNO_SUCCESS;
    },
    clock_time_get: (id, precision, out) => {
      // 0 is the wall clock; the others count from the page's start.
      const nanoseconds = id === 0 ? BigInt(Date.now()) * 1000000n : BigInt(Math.round(performance.now() * 1e6));
      view().setBigUint64(out, nanoseconds, true);
      return ERRNO_SUCCESS;
    },
    random_get: (buffer, length) => {
      // getRandomValues takes at most 64 KiB at a time.
      for (let at = 0; at < length; at += 65536) {
        crypto.getRandomValues(bytes().subarray(buffer + at, buffer + Math.min(length, at + 65536)));
      }
      return ERRNO_SUCCESS;
    },
    fd_write: write,
    fd_read: () => ERRNO_BADF,
    fd_close: () => ERRNO_SUCCESS,
    fd_seek: () => ERRNO_BADF,
    fd_fdstat_get: (fd, out) => {
      if (fd > 2) return ERRNO_BADF;
      const dv = view();
      dv.setUint8(out, 2);  // a character device
      dv.setUint16(out + 2, 0, true);
      dv.setBigUint64(out + 8, 0n, true);
      dv.setBigUint64(out + 16, 0n, true);
      return ERRNO_SUCCESS;
    },
    fd_fdstat_set_flags: () => ERRNO_NOSYS,
    fd_filestat_get: () => ERRNO_BADF,
    fd_prestat_get: () => ERRNO_BADF,  // no folders are opened for the program
    fd_prestat_dir_name: () => ERRNO_BADF,
    path_open: () => ERRNO_NOENT,
    path_filestat_get: () => ERRNO_NOENT,
    poll_oneoff: () => ERRNO_NOSYS,
    sched_yield: () => ERRNO_SUCCESS,
    proc_exit: (code) => {
      throw new ProcessExit(code);
    },
    flush() {
      for (const fd of [1, 2]) {
        if (pending[fd]) onLine(fd, pending[fd]);
        pending[fd] = '';
      }
    },
  };
}
