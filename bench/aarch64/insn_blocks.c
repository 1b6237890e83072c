/* A qemu user-mode plugin that counts executed guest instructions exactly:
 * each translated block gets an inline counter of its executions, and at
 * exit the plugin writes one line per distinct block (its address, its
 * instruction count, its executions and its code in hex), then the total:
 *
 *     qemu-aarch64 -plugin ./libinsn_blocks.so,out=FILE prog args
 *
 * Inline counters cost no helper call, and a block that qemu translates
 * again (the same address and bytes) adds to the same line.
 *
 * The plugin interface is QEMU's (API version 1, as qemu 7.2 offers it);
 * the few declarations it uses are below, as qemu's plugin header states
 * them, so the plugin builds without qemu's sources. */
#include <inttypes.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define QEMU_PLUGIN_EXPORT __attribute__((visibility("default")))
typedef uint64_t qemu_plugin_id_t;
typedef struct qemu_info_t {
    const char *target_name;
    struct {
        int min;
        int cur;
    } version;
    bool system_emulation;
    union {
        struct {
            int smp_vcpus;
            int max_vcpus;
        } system;
    };
} qemu_info_t;
struct qemu_plugin_tb;
struct qemu_plugin_insn;
enum qemu_plugin_op { QEMU_PLUGIN_INLINE_ADD_U64 };
typedef void (*qemu_plugin_vcpu_tb_trans_cb_t)(qemu_plugin_id_t id, struct qemu_plugin_tb *tb);
typedef void (*qemu_plugin_udata_cb_t)(qemu_plugin_id_t id, void *userdata);
void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id, qemu_plugin_vcpu_tb_trans_cb_t cb);
void qemu_plugin_register_vcpu_tb_exec_inline(struct qemu_plugin_tb *tb, enum qemu_plugin_op op,
                                              void *ptr, uint64_t imm);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, qemu_plugin_udata_cb_t cb,
                                    void *userdata);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb *tb);
uint64_t qemu_plugin_tb_vaddr(const struct qemu_plugin_tb *tb);
struct qemu_plugin_insn *qemu_plugin_tb_get_insn(const struct qemu_plugin_tb *tb, size_t idx);
const void *qemu_plugin_insn_data(const struct qemu_plugin_insn *insn);
size_t qemu_plugin_insn_size(const struct qemu_plugin_insn *insn);

QEMU_PLUGIN_EXPORT int qemu_plugin_version = 1;

struct block {
    uint64_t vaddr;
    uint64_t insns;
    uint64_t executions; /* the inline counter */
    size_t bytes;
    unsigned char *code;
    struct block *next;
};

static struct block *blocks; /* newest first; the guest is one thread */
static FILE *out;

static void translated(qemu_plugin_id_t id, struct qemu_plugin_tb *tb) {
    (void)id;
    size_t n = qemu_plugin_tb_n_insns(tb), bytes = 0;
    for (size_t i = 0; i < n; ++i) bytes += qemu_plugin_insn_size(qemu_plugin_tb_get_insn(tb, i));
    struct block *b = calloc(1, sizeof *b);
    b->code = malloc(bytes ? bytes : 1);
    if (!b->code) abort();
    for (size_t i = 0, at = 0; i < n; ++i) {
        const struct qemu_plugin_insn *insn = qemu_plugin_tb_get_insn(tb, i);
        size_t size = qemu_plugin_insn_size(insn);
        memcpy(b->code + at, qemu_plugin_insn_data(insn), size);
        at += size;
    }
    b->vaddr = qemu_plugin_tb_vaddr(tb);
    b->insns = n;
    b->bytes = bytes;
    b->next = blocks;
    blocks = b;
    qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &b->executions, 1);
}

static void finished(qemu_plugin_id_t id, void *userdata) {
    (void)id, (void)userdata;
    uint64_t total = 0;
    for (struct block *b = blocks; b; b = b->next) {
        if (b->executions == 0) continue;
        total += b->insns * b->executions;
        fprintf(out, "%" PRIx64 " %" PRIu64 " %" PRIu64 " ", b->vaddr, b->insns, b->executions);
        for (size_t i = 0; i < b->bytes; ++i) fprintf(out, "%02x", b->code[i]);
        fputc('\n', out);
    }
    fprintf(out, "total %" PRIu64 "\n", total);
    fclose(out);
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc,
                                           char **argv) {
    (void)info;
    const char *path = NULL;
    for (int i = 0; i < argc; ++i)
        if (strncmp(argv[i], "out=", 4) == 0) path = argv[i] + 4;
    out = path ? fopen(path, "w") : stderr;
    if (!out) return -1;
    qemu_plugin_register_vcpu_tb_trans_cb(id, translated);
    qemu_plugin_register_atexit_cb(id, finished, NULL);
    return 0;
}
