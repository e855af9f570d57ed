// The team page: joins the board's room, plays one team's turns, shows the
// scores. Everything received is shown as text (textContent), never as markup.
'use strict';

const $ = (id) => document.getElementById(id);
const store = window.localStorage;
let socket = null;
let code = '';
let team = -1;
let state = null;
let verdict = null;      // {right, score, question}: the newest verdict of this page's answer
let retryMs = 1000;
let stopped = false;     // the board refused for good (lockout): no reconnecting

function el(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

function show(view) {
  for (const id of ['codeView', 'teamView', 'playView']) $(id).hidden = id !== view;
}

function notice(text) {
  $('notice').textContent = text || '';
  $('notice').hidden = !text;
}

function savedSeat() {
  try {
    const s = JSON.parse(store.getItem('domisol-seat') || 'null');
    return s && s.code === code ? s.seat : '';
  } catch (e) {
    return '';
  }
}

function send(message) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
}

function connect() {
  if (stopped || !code || (socket && socket.readyState <= WebSocket.OPEN)) return;
  $('link').textContent = '연결 중…';
  socket = new WebSocket('ws://' + location.host + '/ws');
  socket.onopen = () => {
    retryMs = 1000;
    $('link').textContent = '연결됨';
    send({type: 'hello', code: code, seat: savedSeat()});
  };
  socket.onmessage = (e) => {
    let m;
    try { m = JSON.parse(e.data); } catch (err) { return; }
    receive(m);
  };
  socket.onclose = () => {
    socket = null;
    if (stopped) return;
    $('link').textContent = '연결이 끊겼어요. 다시 연결하는 중…';
    setTimeout(connect, retryMs);
    retryMs = Math.min(retryMs * 2, 5000);
  };
}

function receive(m) {
  switch (m.type) {
  case 'joined':
    team = m.team;
    store.setItem('domisol-seat', JSON.stringify({code: code, seat: m.seat}));
    notice('');
    break;
  case 'state':
    if (state && state.question !== m.question) verdict = null;
    state = m;
    break;
  case 'verdict':
    verdict = {right: m.right, score: m.score};
    $('answerInput').value = '';
    break;
  case 'refused':
    notice(m.text);
    if (m.reason === 'wrong-code') {
      code = '';
      store.removeItem('domisol-seat');
      show('codeView');
      return;
    }
    if (m.reason === 'locked-out' || m.reason === 'full') {
      stopped = true;
      code = '';
      show('codeView');
      return;
    }
    if (m.reason === 'freed') {
      team = -1;
      store.removeItem('domisol-seat');
    }
    break;
  }
  render();
}

// Text on a team's colour: dark on the light colours (yellow, sky), white on the rest.
function textOn(colour) {
  const m = /^#([0-9a-f]{6})$/i.exec(colour);
  if (!m) return '#fff';
  const n = parseInt(m[1], 16);
  const luma = 0.299 * (n >> 16) + 0.587 * ((n >> 8) & 255) + 0.114 * (n & 255);
  return luma > 150 ? '#222' : '#fff';
}

function setTeamColour(colour) {
  document.body.style.setProperty('--team', colour);
  document.body.style.setProperty('--on-team', textOn(colour));
}

function render() {
  if (!state) return;
  const teams = state.teams;
  if (team < 0 || team >= teams.length) {
    team = -1;
    setTeamColour('#555555');
    $('teamName').textContent = '도미솔게임';
    $('myScore').textContent = '';
    renderTeams(teams);
    show('teamView');
    return;
  }
  const mine = teams[team];
  setTeamColour(mine.colour);
  $('teamName').textContent = mine.name;
  $('myScore').textContent = mine.score + '점';
  renderPlay(teams);
  show('playView');
}

function renderTeams(teams) {
  const list = $('teamList');
  list.replaceChildren();
  teams.forEach((t, i) => {
    const b = el('button', 'teamButton');
    b.type = 'button';
    b.style.setProperty('--c', t.colour);
    b.append(el('span', 'swatch'), el('span', 'name', t.name));
    if (t.device) {
      b.disabled = true;
      b.append(el('span', 'taken', '사용 중'));
    }
    b.addEventListener('click', () => send({type: 'join', team: i}));
    list.append(b);
  });
}

function renderPlay(teams) {
  const s = state;
  const myTurn = s.phase === 'play' && s.turn === team;
  const asking = myTurn && s.question !== undefined && !s.judged;
  const turnName = teams[s.turn] ? teams[s.turn].name : '';
  let status;
  if (s.phase === 'idle') status = '선생님이 게임을 시작하기를 기다려요.';
  else if (s.phase === 'picking') status = '먼저 할 팀을 정하고 있어요.';
  else if (s.phase === 'ended') status = '게임이 끝났어요!';
  else if (asking) status = '우리 팀 차례예요! 답을 쓰세요.';
  else if (myTurn) status = '우리 팀 차례예요! 칠판에서 문제를 골라요.';
  else status = '지금은 ' + turnName + ' 차례예요.';
  $('status').textContent = status;

  const box = $('questionBox');
  const wasHidden = box.hidden;
  box.hidden = !asking;
  if (asking) {
    $('tileNo').textContent = s.tile + '번';
    $('question').textContent = s.question;
    if (wasHidden) {
      $('answerInput').value = '';
      $('answerInput').focus();
    }
  }

  const v = $('verdict');
  const last = s.last;
  if (verdict && !asking) {
    v.textContent = verdict.right ? '맞았어요! ' + verdict.score + '점' : '틀렸어요. ' + verdict.score + '점';
    v.className = verdict.right ? 'right' : 'wrong';
    v.hidden = false;
  } else if (last && s.phase === 'play' && s.judged && last.team !== team && teams[last.team]) {
    v.textContent = teams[last.team].name + ': ' + (last.right ? '맞았어요' : '틀렸어요');
    v.className = last.right ? 'right' : 'wrong';
    v.hidden = false;
  } else {
    v.hidden = true;
  }

  const ranking = $('ranking');
  ranking.replaceChildren();
  ranking.hidden = s.phase !== 'ended' || !s.ranking;
  if (!ranking.hidden) {
    const top = teams[s.ranking[0]].score;
    s.ranking.forEach((t) => {
      const li = el('li', teams[t].score === top ? 'first' : '');
      li.style.setProperty('--c', teams[t].colour);
      const place = 1 + teams.filter((o) => o.score > teams[t].score).length;  // ties share a place
      li.append(el('span', 'place', place + '등'), el('span', 'name', teams[t].name),
                el('span', 'pts', teams[t].score + '점'));
      ranking.append(li);
    });
  }

  const scores = $('scores');
  scores.replaceChildren();
  teams.forEach((t, i) => {
    const li = el('li', s.phase === 'play' && i === s.turn ? 'turn' : '');
    li.style.setProperty('--c', t.colour);
    li.append(el('span', 'name', t.name + (i === team ? ' (우리)' : '')), el('span', 'pts', t.score + '점'));
    scores.append(li);
  });
}

$('codeForm').addEventListener('submit', (e) => {
  e.preventDefault();
  const typed = $('codeInput').value.trim();
  if (!/^[0-9]{4}$/.test(typed)) {
    notice('네 자리 숫자를 넣으세요.');
    return;
  }
  code = typed;
  stopped = false;
  notice('');
  if (socket && socket.readyState === WebSocket.OPEN) send({type: 'hello', code: code, seat: savedSeat()});
  else connect();
});

$('answerForm').addEventListener('submit', (e) => {
  e.preventDefault();
  const text = $('answerInput').value;
  if (!text.trim()) {
    notice('답을 입력하세요.');
    return;
  }
  notice('');
  send({type: 'answer', text: text});
});

document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible') connect();
});

const fromLink = location.hash.replace('#', '');
if (/^[0-9]{4}$/.test(fromLink)) {
  code = fromLink;
  $('codeInput').value = code;
  connect();
} else {
  show('codeView');
  $('link').textContent = '';
}
