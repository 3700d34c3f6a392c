// The lesson video end to end: from the home page the learner opens the real-task question (given
// a lesson of its own here), presses 视频演示, sees the video play (its time goes on and
// pictures are presented), pauses it (the time stands), plays it on, stops it (back at the start)
// and goes back; after closing through the exit popup the listening time logged is the time
// seen played, within a second. A browser
// that refuses to start the video shows the note and nothing is recorded. A chapter's lesson,
// made from a question's demonstration, plays from the lesson list with speech and moving
// pictures.
import { test, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s;
let faults = [];  // failed responses and console errors on the way, as they come

afterEach(async () => {
  if (s) await s.close();
  s = null;
});

// The real-task question's page, found from unit study by its text.
async function openRealTask() {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  let study = await s.frameOf(".dyxx.htm");
  await study.frame.locator("#match").click();
  await s.page.keyboard.type("临时");
  await study.frame.locator("#btn_exer_search").click();
  await s.until(async () => {
    study = await s.frameOf(".dyxx.htm");
    return study.frame.evaluate(() => !!document.getElementById("tr0") &&
      !document.getElementById("tr1")).catch(() => false);
  }, "the real-task question alone in the list");
  await study.frame.locator("#btn_exer_start").click();
  return s.frameOf(".exerrealtm.htm");
}

const video = (frame) => frame.locator("#vestro_video");
const currentTime = (frame) => video(frame).evaluate((v) => v.currentTime);

// Home, then OK in the exit popup; the program ends.
async function exit() {
  let main = await s.frameOf(".exerrealtm.htm");
  await main.frame.locator("#btn_close").click();  // a page other than home: home
  main = await s.frameOf(".index.htm");
  await main.frame.locator("#btn_close").click();
  const popup = await s.frameOf(".exit.htm");
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await popup.frame.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);
}

// The sample's real-task questions have no lesson of their own: the test gives 8001 one (chapter
// 1's lesson under the task's name). The catalogue lists no such lesson, so what the learner
// listened is read from the trainer's log ("PlayVideoFile: video/8001.wmv stopped, listened N
// s"): the seconds of each line, null without one.
function giveLesson(home) {
  fs.copyFileSync(path.join(home, "video", "1003.wmv"), path.join(home, "video", "8001.wmv"));
}

function listened() {
  const logs = fs.readdirSync(path.join(s.home, "resource")).filter((f) => /^vq.*\.txt$/.test(f));
  const seconds = [];
  for (const log of logs) {
    const text = fs.readFileSync(path.join(s.home, "resource", log), "latin1");
    for (const m of text.matchAll(/PlayVideoFile: video\/8001\.wmv \w+, listened (\d+) s/g)) {
      seconds.push(Number(m[1]));
    }
  }
  return seconds.length ? seconds.reduce((a, b) => a + b, 0) : null;
}

test("the lesson plays, pauses and plays on, and its listening time is what was seen", async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-video-", viewport: { width: 1280, height: 1024 },
    prepare: giveLesson });
  faults = watchFaults(s.page);
  const task = await openRealTask();
  const clicked = Date.now();
  await task.frame.locator("#btn_video").click();
  const player = await s.frameOf(".videoplay.htm");
  await s.until(() => video(player.frame).evaluate(
    (v) => v.getVideoPlaybackQuality().totalVideoFrames > 0).catch(() => false),
  "a picture presented", 30000);
  console.log(`视频演示 to the first picture: ${Date.now() - clicked} ms`);
  await s.until(async () => (await currentTime(player.frame)) > 1.5, "the video to play on", 30000);
  const sound = await video(player.frame).evaluate((v) => !v.muted && v.volume > 0);
  assert.ok(sound, "the video plays with its sound");

  // Paused, the time stands.
  await player.frame.locator("#btn_videopause").click();
  await s.until(() => video(player.frame).evaluate((v) => v.paused), "the video paused");
  const pausedAt = await currentTime(player.frame);
  await s.page.waitForTimeout(1500);
  assert.equal(await currentTime(player.frame), pausedAt);

  // Played on from there; then back to the question.
  await player.frame.locator("#btn_videoplay").click();
  await s.until(async () => (await currentTime(player.frame)) > pausedAt + 2, "the video to go on",
    30000);
  // Stopped, it stands at the start; the time seen played is where it was.
  const seen = await currentTime(player.frame);
  await player.frame.locator("#btn_videostop").click();
  await s.until(() => video(player.frame).evaluate((v) => v.paused && v.currentTime === 0),
    "the video stopped at its start");
  await player.frame.locator("#btn_return").click();
  await s.frameOf(".exerrealtm.htm");
  await exit();
  const stored = listened();
  console.log(`seen played ${seen.toFixed(2)} s, recorded ${stored} s`);
  assert.ok(stored !== null && Math.abs(stored - seen) <= 1, `recorded ${stored} for ${seen}`);
});

// The lesson of chapter 1, made from question 1003's demonstration, started from the chapter's
// lesson list (the dialog road): its sound carries the spoken steps (the energy of the Opus track
// the browser plays, measured as it plays) and its picture changes as the pointer moves on.
test("a chapter's lesson made from a demonstration plays with speech and moving pictures",
  async () => {
    s = await launchTrainer({ prefix: "vestro-e2e-video-", viewport: { width: 1280, height: 1024 },
      args: ["--dialog-flow"] });
    const faults = watchFaults(s.page);
    const left = await s.frameOf("dialogleft.htm");
    await clickIn(left.frame, "a.btnVideo[id='1']");
    const list = await s.frameOf(".video.htm");
    await list.frame.locator("#videotable tr").nth(1).click();
    await clickIn(list.frame, "#btnStart");
    const player = await s.frameOf(".videoplaydlg.htm");
    await s.until(() => video(player.frame).evaluate(
      (v) => !v.paused && v.getVideoPlaybackQuality().totalVideoFrames > 0).catch(() => false),
    "the lesson playing", 30000);
    const heard = await video(player.frame).evaluate(async (v) => {
      const context = new AudioContext();
      const analyser = context.createAnalyser();
      analyser.fftSize = 2048;
      context.createMediaElementSource(v).connect(analyser);
      analyser.connect(context.destination);
      await context.resume();
      const canvas = document.createElement("canvas");
      canvas.width = 96;
      canvas.height = 72;
      const g = canvas.getContext("2d", { willReadFrequently: true });
      const picture = () => {
        g.drawImage(v, 0, 0, canvas.width, canvas.height);
        return Array.from(g.getImageData(0, 0, canvas.width, canvas.height).data);
      };
      const first = picture();
      const samples = new Float32Array(analyser.fftSize);
      let loudest = 0;
      // Five seconds of the lesson's own time (however long a busy machine takes to play them).
      const until = v.currentTime + 5;
      const giveUp = performance.now() + 60000;
      while (v.currentTime < until && !v.ended && performance.now() < giveUp) {
        analyser.getFloatTimeDomainData(samples);
        let sum = 0;
        for (const x of samples) sum += x * x;
        loudest = Math.max(loudest, Math.sqrt(sum / samples.length));
        await new Promise((r) => setTimeout(r, 40));
      }
      const last = picture();
      let changed = 0;
      for (let i = 0; i < first.length; i += 4) {
        if (Math.abs(first[i] - last[i]) + Math.abs(first[i + 1] - last[i + 1]) +
            Math.abs(first[i + 2] - last[i + 2]) > 60) changed++;
      }
      return { loudest, changed, state: context.state, time: v.currentTime };
    });
    console.log(`lesson sound: loudest RMS ${heard.loudest.toFixed(3)}, ` +
      `${heard.changed} of 6912 pixels changed by ${heard.time.toFixed(1)} s (${heard.state})`);
    assert.ok(heard.loudest > 0.02, `the lesson speaks: RMS ${heard.loudest}`);
    assert.ok(heard.changed > 20, `the picture changes: ${heard.changed} pixels`);
    await clickIn(player.frame, "#btnReturn");
    await s.frameOf("dialogleft.htm");
    assert.deepEqual(faults.splice(0), [], "nothing failed on the way");
  });

test("a browser that will not start the video shows the note and nothing is recorded", async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-video-", viewport: { width: 1280, height: 1024 },
    prepare: giveLesson });
  faults = watchFaults(s.page);
  await s.context.addInitScript(() => {
    HTMLMediaElement.prototype.play = function () {
      return Promise.reject(new DOMException("the user has not interacted", "NotAllowedError"));
    };
  });
  const task = await openRealTask();
  await task.frame.locator("#btn_video").click();
  const player = await s.frameOf(".videoplay.htm");
  await player.frame.locator(".video_note").waitFor({ timeout: 20000 });
  assert.equal(await player.frame.locator(".video_note").innerText(), "请点击“播放”");
  await s.page.waitForTimeout(1000);
  assert.equal(await currentTime(player.frame), 0);
  await player.frame.locator("#btn_return").click();
  await s.frameOf(".exerrealtm.htm");
  await exit();
  assert.ok(!listened(), `nothing listened: ${listened()}`);
});
