#!/usr/bin/python3
"""A four-team game on the group board, played from four headless Chromium
pages over 127.0.0.1 under Xvfb: the pages join with the room code read from
the board's QR code, answer on their turns (one wrong, Hangul typed), one page
reloads mid-game and gets its team back, a page answering out of turn is
refused, and the ranking shows on every page.

  browser_game.py PROGRAM QUIZ_TXT [SHOT_DIR]

With SHOT_DIR the board runs full screen under openbox, and screenshots of the
board (1920 x 1080) and of the pages (390 x 844) are saved there.

Exits 77 (skipped) only when Chromium cannot be started."""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = 45  # seconds any one condition may take (the machine may be busy)


def wait(cond, what, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = cond()
        except AssertionError:  # a process that ended
            raise
        except Exception:  # a page reloading, a window not there yet
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError('timed out waiting for ' + what)
        time.sleep(0.05)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def start_xvfb():
    """An Xvfb of its own: it picks a free display itself and writes the number
    once it accepts clients (other programs may start theirs at the same time,
    and a display another server holds fails our bind, not our client). It keeps
    its state when the last client leaves, so no client meets a server reset."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-noreset', '-screen', '0', '1920x1080x24',
                             '-nolisten', 'tcp'], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()  # empty when Xvfb ends first
    if not number.isdigit():
        xvfb.kill()
        xvfb.wait()
        raise AssertionError('Xvfb did not start')
    return xvfb, ':' + number


def chromium(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                 '--window-size=390,844', '--proxy-server=direct://', '--proxy-bypass-list=*',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--no-first-run', '--user-data-dir=' + profile):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    # A phone held upright.
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 390, 'height': 844, 'deviceScaleFactor': 1, 'mobile': True})
    return driver


def main():
    program, quiz_txt = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    try:
        from selenium.webdriver.common.by import By
    except ImportError:
        print('SKIP: python3-selenium is not installed')
        return SKIP
    answers = {}
    with open(quiz_txt, encoding='utf-8') as f:
        for line in f:
            if ';' in line:
                q, a = line.rstrip('\n').rsplit(';', 1)
                answers[re.sub(r'<br\s*/?>', '\n', q, flags=re.I).strip()] = a.strip()

    work = tempfile.mkdtemp(prefix='domisol-browser-')
    procs, drivers = [], []
    try:
        # The program from a scratch copy of its folder, with scratch settings.
        run = os.path.join(work, 'run')
        shutil.copytree(os.path.dirname(program), run)
        config = os.path.join(work, 'config')
        os.makedirs(os.path.join(config, 'domisol'))
        port = free_port()
        with open(os.path.join(config, 'domisol', 'domisol.ini'), 'w') as f:
            f.write('[network]\naddress=127.0.0.1\nport=%d\n[board]\ngroupTeams=4\n' % port)
            if shots:  # the board as a classroom sees it: full screen, 1920 x 1080
                f.write('fullScreen=true\n')

        # Chromium first: the only reason to skip.
        try:
            for i in range(4):
                drivers.append(chromium(os.path.join(work, 'profile%d' % i)))
        except Exception as e:
            print('SKIP: Chromium cannot start:', str(e).splitlines()[0] if str(e) else e)
            return SKIP

        xvfb, display = start_xvfb()
        procs.append(xvfb)
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=work,
                   XDG_STATE_HOME=os.path.join(work, 'state'))  # its running game too
        env.pop('QT_QPA_PLATFORM', None)
        if shots and shutil.which('openbox'):  # a window manager that honours full screen
            procs.append(subprocess.Popen(['openbox'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        def x(*args):
            return subprocess.run(['xdotool', *args], env=env, capture_output=True, text=True).stdout.strip()

        def running():
            # A program or a server that ended fails the test now, not at a timeout.
            for p in procs:
                if p.poll() is not None:
                    raise AssertionError('%s ended with %s' % (p.args[0], p.returncode))
            return True

        def window(name, timeout=WAIT):
            return wait(lambda: running() and x('search', '--name', name).split('\n')[0], 'window ' + name, timeout)

        def key(win, *keys):
            x('windowfocus', '--sync', win)
            x('key', '--clearmodifiers', *keys)

        def screenshot(path):
            subprocess.run(['import', '-window', 'root', path], env=env, check=True, capture_output=True)

        procs.append(subprocess.Popen([os.path.join(run, 'domisol')], env=env, cwd=work,
                                      stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, 'program.log'), 'w')))
        # The start screen; its first start may rebuild the font caches.
        splash = window('^도미솔게임$', timeout=90)

        def group_board():
            # A key sent while the window is still being shown is lost: press
            # 3 (the group board) again, every few seconds, until the board is there.
            found = running() and x('search', '--name', '모둠용').split('\n')[0]
            if not found and time.monotonic() - group_board.pressed > 3:
                group_board.pressed = time.monotonic()
                key(splash, '3')
            return found
        group_board.pressed = -10.0
        board = wait(group_board, 'window 모둠용', 90)

        # J: the panel with its QR code, which holds the page's address and code.
        shot = os.path.join(shots or work, 'board_join.png')

        def qr():
            key(board, 'j') if not qr.pressed else None
            qr.pressed = True
            screenshot(shot)
            return subprocess.run(['zbarimg', '--raw', '-q', shot], capture_output=True, text=True).stdout.strip()
        qr.pressed = False
        url = wait(qr, 'the QR code on the board')
        m = re.fullmatch(r'http://127\.0\.0\.1:(\d+)/#(\d{4})', url)
        assert m, url
        assert int(m.group(1)) == port, url

        def state(d):
            return d.execute_script('return state')

        def text(d, id_):
            return d.find_element(By.ID, id_).text

        # Each page opens the link and takes its own team by colour and name.
        names = []
        for i, d in enumerate(drivers):
            d.get(url)
            buttons = wait(lambda: [b for b in d.find_elements(By.CSS_SELECTOR, '.teamButton') if b.is_displayed()],
                           'the team buttons on page %d' % i)
            assert len(buttons) == 4, len(buttons)
            names.append(state(d)['teams'][i]['name'])
            buttons[i].click()
            wait(lambda: text(d, 'teamName') == names[i], 'page %d to take its team' % i)
        # A taken team cannot be chosen by another page.
        wait(lambda: all(state(d)['teams'][t]['device'] for d in drivers for t in range(4)), 'every device shown')

        # The host starts; team 1 (index 0) begins.
        key(board, 'F5')
        wait(lambda: state(drivers[0])['phase'] == 'picking', 'the picker')
        key(board, '1')
        wait(lambda: all(state(d)['phase'] == 'play' and state(d)['turn'] == 0 for d in drivers), 'the game')

        covered = list(range(1, 10))
        step = 0
        hangul_sent = 0
        reloaded = refused = False
        while covered and state(drivers[0])['phase'] == 'play':
            turn = state(drivers[0])['turn']
            d = drivers[turn]
            tile = covered[0]
            key(board, str(tile))
            wait(lambda: d.find_element(By.ID, 'questionBox').is_displayed(), 'the question on page %d' % turn)
            if step == 2 and not reloaded:
                # A page reloads mid-question: its seat token takes its team back.
                d.refresh()
                wait(lambda: text(d, 'teamName') == names[turn]
                     and d.find_element(By.ID, 'questionBox').is_displayed(), 'page %d back after reload' % turn)
                reloaded = True
            if step == 2 and not refused:
                # Another page answers out of turn: refused, with the reason shown.
                other = drivers[(turn + 1) % 4]
                other.execute_script("socket.send(JSON.stringify({type: 'answer', text: '빛'}))")
                wait(lambda: '차례가 아닙니다' in text(other, 'notice'), 'the out-of-turn refusal')
                refused = True
            question = text(d, 'question').strip()
            right = step != 1  # the second answer is wrong
            answer = answers[question] if right else '모르겠어요'
            hangul_sent += bool(re.search('[가-힣]', answer))
            box = d.find_element(By.ID, 'answerInput')
            box.send_keys(answer)
            if shots and step == 0:
                time.sleep(1)  # the question panel has slid open
                d.save_screenshot(os.path.join(shots, 'page_question.png'))
                screenshot(os.path.join(shots, 'board_question.png'))
            d.find_element(By.ID, 'sendButton').click()
            wait(lambda: d.find_element(By.ID, 'verdict').is_displayed(), 'the verdict on page %d' % turn)
            verdict = text(d, 'verdict')
            assert verdict.startswith('맞았어요' if right else '틀렸어요'), (verdict, question, answer)
            score = state(d)['teams'][turn]['score']
            # Every page shows the result.
            wait(lambda: all(state(p).get('last', {}).get('tile') == tile
                             and state(p)['teams'][turn]['score'] == score for p in drivers), 'every page updated')
            if shots and step == 1:
                drivers[3].save_screenshot(os.path.join(shots, 'page_other_turn.png'))
            if right:
                covered.remove(tile)
            step += 1
            # The question panel closes (or the game ends) before the next tile.
            wait(lambda: 'tile' not in state(drivers[0]), 'the question to close', timeout=30)
            assert step < 20, 'the game does not end'

        # The ranking on every page, best first.
        wait(lambda: all(state(p)['phase'] == 'ended' for p in drivers), 'the end on every page', timeout=30)
        for i, p in enumerate(drivers):
            wait(lambda: len(p.find_elements(By.CSS_SELECTOR, '#ranking li')) == 4, 'the ranking on page %d' % i)
            scores = [int(re.search(r'(-?\d+)점', li.text).group(1))
                      for li in p.find_elements(By.CSS_SELECTOR, '#ranking li')]
            assert scores == sorted(scores, reverse=True), scores
        assert reloaded and refused and hangul_sent >= 1, (reloaded, refused, hangul_sent)
        if shots:
            screenshot(os.path.join(shots, 'board_ranking.png'))
            drivers[0].save_screenshot(os.path.join(shots, 'page_ranking.png'))
        # The program is still there.
        assert procs[-1].poll() is None, 'the program ended'
        print('browser game: %d answers, %d in Hangul, ranking on every page' % (step, hangul_sent))
        return 0
    except Exception:
        log = os.path.join(work, 'program.log')
        if os.path.exists(log):
            with open(log, errors='replace') as f:
                print('--- the program said:\n' + f.read()[-3000:])
        raise
    finally:
        for d in drivers:
            try:
                d.quit()
            except Exception:
                pass
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        if os.environ.get('KEEP'):
            print('kept', work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
