#!/usr/bin/python3
"""Walks Vereda's windows as a screen reader sees them, through AT-SPI, and fails on any
interactive element without a name.

It starts, each on its own and each ended on the way out: an Xvfb display, a private D-Bus
session (it runs itself again under dbus-run-session), the AT-SPI bus with accessibility
switched on, and the program. It opens every window with the keys that a user presses (the
table JANELAS: a new window needs one line there), walks each window's tree and prints
"N de N nomeados" for it. On the way it also listens for the result field and the calendar's
end date announcing their text after each Calcula, the same answer twice included.

Usage: arvore.py PROGRAM
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# Each window, by its caption, and the keys that open it from the main window's fields.
# Opened in this order and left open; a modal window (the about box) comes last, since it
# takes the keys from the others.
JANELAS = [
    ("Vereda", []),
    ("Calendário", ["alt+l"]),
    ("Cálculo inverso", ["ctrl+i"]),
    ("Prescrição", ["ctrl+p"]),
    ("Memória de cálculo", ["ctrl+m"]),
    ("Execução da pena", ["ctrl+e"]),
    ("Cabimento", ["ctrl+b"]),
    ("Sobre...", ["alt+a", "s"]),
]

# Controls that a window's walk must reach by name (a choice box by its list's, "…, lista"),
# beyond naming every one: the execução's crime profile lives inside its scrolling rows.
ALCANCADOS = {
    "Execução da pena": [
        "Condenação 1, crime: natureza",
        "Condenação 1, crime: reincidência",
        "Condenação 1, crime: antecedentes",
        "Condenação 1, crime: data do fato",
        "Condenação 1, crime: violência ou grave ameaça à pessoa",
        "Condenação 1, crime: resultado morte",
        "Condenação 1, crime: crime anterior com resultado morte",
        "Condenação 1, crime: condições do § 3º do art. 112 LEP",
        "Condenação 1, progressão (art. 112 LEP)",
        "Limite do art. 75 CP",
    ],
}

LIMITE = 150  # seconds for the whole run; every wait below is bounded by it
PRIMEIRO = "10 anos,  6 meses e  0 dia, e 116 dias-multa"

inicio = time.monotonic()


def restante():
    return LIMITE - (time.monotonic() - inicio)


def falha(mensagem):
    raise RuntimeError(mensagem)


def espera(descricao, condicao, limite=20.0, passo=0.1, bombeia=None):
    """Polls condicao() until it gives something true, for at most limite seconds."""
    fim = time.monotonic() + min(limite, max(restante(), 0))
    while True:
        if bombeia:
            bombeia()
        valor = condicao()
        if valor:
            return valor
        if time.monotonic() >= fim:
            falha("tempo esgotado: " + descricao)
        time.sleep(passo)


class Processos:
    """What this run started: each in a process group of its own, all ended at the end."""

    def __init__(self):
        self.lista = []

    def inicia(self, argumentos, **opcoes):
        processo = subprocess.Popen(argumentos, start_new_session=True, **opcoes)
        self.lista.append(processo)
        return processo

    def encerra(self):
        for processo in reversed(self.lista):
            self._sinal(processo, signal.SIGTERM)
        fim = time.monotonic() + 5
        for processo in reversed(self.lista):
            try:
                processo.wait(timeout=max(0.1, fim - time.monotonic()))
            except subprocess.TimeoutExpired:
                self._sinal(processo, signal.SIGKILL)
                processo.wait()
            # What the process itself started (the accessibility bus's own daemons).
            self._sinal(processo, signal.SIGKILL)

    @staticmethod
    def _sinal(processo, sinal):
        try:
            os.killpg(processo.pid, sinal)
        except (ProcessLookupError, PermissionError):
            pass


def le_linha(descritor, limite):
    """The display number that Xvfb writes when it is ready, up to its newline: a pipe closed
    before the newline is written makes Xvfb stop."""
    lido, fim = b"", time.monotonic() + limite
    while not lido.endswith(b"\n"):
        pronto, _, _ = select.select([descritor], [], [], max(0, fim - time.monotonic()))
        pedaco = os.read(descritor, 16) if pronto else b""
        if not pedaco:
            return ""
        lido += pedaco
    return lido.decode().strip()


def inicia_xvfb(processos, trabalho):
    """A display of its own: the first free number from 91 on, taken by Xvfb itself."""
    for numero in range(91, 160):
        if os.path.exists(f"/tmp/.X{numero}-lock") or os.path.exists(f"/tmp/.X11-unix/X{numero}"):
            continue
        leitura, escrita = os.pipe()
        with open(os.path.join(trabalho, "xvfb.log"), "ab") as log:
            xvfb = processos.inicia(
                ["Xvfb", f":{numero}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 "-noreset", "-displayfd", str(escrita)],
                pass_fds=(escrita,), stdout=log, stderr=log)
        os.close(escrita)
        resposta = le_linha(leitura, min(15, restante()))
        os.close(leitura)
        if resposta and xvfb.poll() is None:
            return ":" + resposta
        processos._sinal(xvfb, signal.SIGKILL)  # taken meanwhile, or too slow: the next one
        xvfb.wait()
    falha("nenhum display livre")


def dbus(*argumentos):
    return subprocess.run(["dbus-send", "--session", "--print-reply", *argumentos],
                          capture_output=True, text=True, timeout=10)


def inicia_barramento_acessivel(processos, trabalho):
    """The AT-SPI bus on the private session, with accessibility switched on."""
    candidatos = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
    lancador = next((c for c in candidatos if os.access(c, os.X_OK)), None)
    if lancador is None:
        falha("at-spi-bus-launcher não encontrado (pacote at-spi2-core)")
    log = open(os.path.join(trabalho, "atspi.log"), "ab")
    processos.inicia([lancador, "--launch-immediately"], stdout=log, stderr=log)
    # Asked by name before it is taken, the session bus would start a second launcher of its
    # own, without the display: only its owner is asked for.
    espera("barramento de acessibilidade",
           lambda: "true" in dbus("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.NameHasOwner",
                                  "string:org.a11y.Bus").stdout)
    for propriedade in ("IsEnabled", "ScreenReaderEnabled"):
        dbus("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
             "string:org.a11y.Status", f"string:{propriedade}", "variant:boolean:true")


def inicia_programa(processos, trabalho, programa):
    # Help, mail and web requests land in a file instead of a browser.
    binarios = os.path.join(trabalho, "bin")
    os.mkdir(binarios)
    lancador = os.path.join(binarios, "xdg-open")
    with open(lancador, "w") as f:
        f.write(f'#!/bin/sh\necho "$@" >>"{trabalho}/lancados"\n')
    os.chmod(lancador, 0o755)
    ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    PATH=binarios + os.pathsep + os.environ.get("PATH", ""),
                    # The recovery file and the recent cases in this run's own folders.
                    XDG_DATA_HOME=os.path.join(trabalho, "dados"),
                    XDG_CONFIG_HOME=os.path.join(trabalho, "config"))
    for nome in ("QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "NO_AT_BRIDGE"):
        ambiente.pop(nome, None)
    log = open(os.path.join(trabalho, "vereda.log"), "ab")
    return processos.inicia([programa], env=ambiente, stdout=log, stderr=log)


class Teclado:
    """Real X key events, as the user's keyboard gives them."""

    @staticmethod
    def janela(titulo):
        saida = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{titulo}$"],
                               capture_output=True, text=True, timeout=10).stdout.split()
        return saida[0] if saida else None

    def foca(self, titulo):
        janela = espera(f"janela {titulo!r} visível", lambda: self.janela(titulo))
        subprocess.run(["xdotool", "windowfocus", "--sync", janela], timeout=10)

    @staticmethod
    def teclas(*teclas):
        subprocess.run(["xdotool", "key", "--delay", "60", *teclas], timeout=30)

    @staticmethod
    def digita(texto):
        subprocess.run(["xdotool", "type", "--delay", "40", "--", texto], timeout=30)


class Leitor:
    """The screen reader's side: the tree and the announced texts."""

    def __init__(self):
        import pyatspi  # here: the bus addresses are known only now
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.contexto = GLib.MainContext.default()
        self.anuncios = []
        pyatspi.Registry.registerEventListener(self._ouve, "object:text-changed:insert")
        r = pyatspi
        self.interativos = {
            r.ROLE_PUSH_BUTTON, r.ROLE_TOGGLE_BUTTON, r.ROLE_CHECK_BOX, r.ROLE_RADIO_BUTTON,
            r.ROLE_COMBO_BOX, r.ROLE_SPIN_BUTTON, r.ROLE_SLIDER, r.ROLE_MENU_ITEM,
            r.ROLE_CHECK_MENU_ITEM, r.ROLE_RADIO_MENU_ITEM, r.ROLE_MENU, r.ROLE_POPUP_MENU,
            r.ROLE_PAGE_TAB, r.ROLE_TABLE, r.ROLE_TREE_TABLE, r.ROLE_TREE, r.ROLE_LIST,
            r.ROLE_LIST_BOX, r.ROLE_LINK, r.ROLE_SCROLL_BAR,
        }
        # A text is interactive when the user can reach it; the main window's disabled
        # credit line is plain text on the window.
        self.textos = {r.ROLE_TEXT, r.ROLE_ENTRY, r.ROLE_PASSWORD_TEXT}

    def bombeia(self):
        while self.contexto.iteration(False):
            pass

    def _ouve(self, evento):
        try:
            self.anuncios.append((evento.source.name, str(evento.any_data)))
        except Exception:  # an object already gone: nothing to hear
            pass

    def aplicacao(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "vereda":
                return app
        return None

    def janela(self, titulo):
        app = self.aplicacao()
        if app is None:
            return None
        for i in range(app.childCount):
            filho = app.getChildAtIndex(i)
            if filho is not None and filho.name == titulo:
                return filho
        return None

    def ouviu(self, campo, texto):
        """Whether campo announced texto since the last call; then forgets what it heard."""
        achou = any(nome == campo and dito == texto for nome, dito in self.anuncios)
        if achou:
            self.anuncios.clear()
        return achou

    def interativo(self, no, estados):
        papel = no.getRole()
        if papel in self.interativos:
            return True
        return papel in self.textos and estados.contains(self.pyatspi.STATE_FOCUSABLE)

    def percorre(self, janela):
        """(interactive elements, the unnamed ones as paths, table cells, unnamed cells, the
        interactive elements' names)."""
        interativos, sem_nome, celulas, celulas_sem_nome = 0, [], 0, 0
        nomes = set()
        pilha = [(janela, janela.name)]
        visitados = 0
        while pilha and visitados < 5000:
            no, caminho = pilha.pop()
            visitados += 1
            try:
                papel = no.getRole()
                nome = (no.name or "").strip()
                if papel == self.pyatspi.ROLE_TABLE_CELL:
                    celulas += 1
                    celulas_sem_nome += 0 if nome else 1
                    continue
                if self.interativo(no, no.getState()):
                    interativos += 1
                    nomes.add(nome)
                    if not nome:
                        sem_nome.append(f"{caminho} > {no.getRoleName()}")
                filhos = [no.getChildAtIndex(i) for i in range(no.childCount)]
            except Exception as erro:  # an object that went away while walking
                sem_nome.append(f"{caminho}: inacessível ({erro})")
                continue
            rotulo = nome or no.getRoleName()
            for filho in reversed(filhos):
                if filho is not None:
                    pilha.append((filho, f"{caminho} > {rotulo}"))
        return interativos, sem_nome, celulas, celulas_sem_nome, frozenset(nomes)


def anuncia_calculos(leitor, teclado):
    """Calcula twice with the same answer, in the main window and in the calendar: each time
    the field that shows the answer announces it."""
    teclado.foca("Vereda")
    teclado.digita("9")
    teclado.teclas("Tab", "Tab", "Tab")
    teclado.digita("100")
    teclado.teclas("Tab")
    teclado.digita("+1/6")
    for vez, teclas in enumerate((["Return"], ["alt+c"])):
        teclado.teclas(*teclas)
        espera(f"Resultado anunciado ({vez + 1}ª vez)",
               lambda: leitor.ouviu("Resultado", PRIMEIRO), bombeia=leitor.bombeia)
        print(f"Resultado anunciou: {PRIMEIRO!r}")
    teclado.teclas("alt+l")
    teclado.foca("Calendário")
    for vez, teclas in enumerate((["Return"], ["alt+c"])):
        teclado.teclas(*teclas)
        termino = espera(f"Data de término anunciada ({vez + 1}ª vez)",
                         lambda: next((t for n, t in leitor.anuncios
                                       if n == "Data de término" and t.strip("_ /")), None),
                         bombeia=leitor.bombeia)
        leitor.anuncios.clear()
        print(f"Data de término anunciou: {termino!r}")


def abre_e_percorre(leitor, teclado):
    falhas = []
    for titulo, teclas in JANELAS:
        if teclas:
            teclado.foca("Vereda")
            teclado.teclas(*teclas)
        janela = espera(f"janela {titulo!r} na árvore", lambda: leitor.janela(titulo))
        # Qt fills the tree as the window is shown; a walk waits until two agree.
        anterior = None
        for _ in range(20):
            atual = leitor.percorre(janela)
            if atual == anterior:
                break
            anterior = atual
            time.sleep(0.2)
        interativos, sem_nome, celulas, celulas_sem_nome, nomes = anterior
        nomeados = interativos - len(sem_nome)
        linha = f"{titulo}: {nomeados} de {interativos} nomeados"
        if celulas:
            linha += f" (e {celulas - celulas_sem_nome} de {celulas} células de tabela)"
        print(linha)
        for caminho in sem_nome:
            print(f"  sem nome: {caminho}")
        # A choice box is read by its current choice; its list carries its name.
        fora = [nome for nome in ALCANCADOS.get(titulo, [])
                if nome not in nomes and nome + ", lista" not in nomes]
        for nome in fora:
            print(f"  não alcançado: {nome}")
        if sem_nome or celulas_sem_nome or interativos == 0 or fora:
            falhas.append(titulo)
    return falhas


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if os.environ.get("VEREDA_SESSAO_PRIVADA") != "1":
        # A private session bus that ends with this run; the program, the accessibility bus
        # and the reader below all meet on it.
        if shutil.which("dbus-run-session") is None:
            sys.exit("dbus-run-session não encontrado (pacote dbus)")
        ambiente = dict(os.environ, VEREDA_SESSAO_PRIVADA="1")
        os.execvpe("dbus-run-session",
                   ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                    os.path.abspath(sys.argv[1])], ambiente)

    signal.signal(signal.SIGTERM, lambda *_: sys.exit("interrompido"))
    processos = Processos()
    # A call into the accessibility bus can block past every poll's limit: past the run's
    # limit, what was started is ended and the run fails.
    def estoura():
        print(f"FALHOU: mais de {LIMITE} s", file=sys.stderr, flush=True)
        processos.encerra()
        os._exit(1)
    vigia = threading.Timer(LIMITE + 10, estoura)
    vigia.daemon = True
    vigia.start()
    trabalho = tempfile.mkdtemp(prefix="vereda-arvore-")
    ok = False
    try:
        os.environ["DISPLAY"] = inicia_xvfb(processos, trabalho)
        inicia_barramento_acessivel(processos, trabalho)
        leitor = Leitor()
        programa = inicia_programa(processos, trabalho, sys.argv[1])
        teclado = Teclado()
        espera("programa na árvore de acessibilidade", lambda: leitor.janela("Vereda"),
               limite=30)
        if programa.poll() is not None:
            falha("o programa terminou")
        leitor.bombeia()
        time.sleep(0.5)  # Qt hears of the reader's listener through the registry
        leitor.bombeia()
        anuncia_calculos(leitor, teclado)
        falhas = abre_e_percorre(leitor, teclado)
        if falhas:
            print("FALHOU: elementos sem nome, ou não alcançados, em " + ", ".join(falhas),
                  file=sys.stderr)
        else:
            ok = True
            print("acessibilidade: todos os elementos interativos têm nome")
    except Exception as erro:
        print(f"FALHOU: {erro}", file=sys.stderr)
    finally:
        processos.encerra()
        if not ok:
            for nome in ("vereda.log", "atspi.log", "xvfb.log"):
                caminho = os.path.join(trabalho, nome)
                if os.path.exists(caminho):
                    with open(caminho, errors="replace") as f:
                        conteudo = f.read().strip()
                    if conteudo:
                        print(f"--- {nome}\n{conteudo[-3000:]}", file=sys.stderr)
        shutil.rmtree(trabalho, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
